#include "shell/Cp437.h"

namespace zx {

std::string Utf8ToCp437(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const unsigned char b = static_cast<unsigned char>(utf8[i]);
        unsigned cp = 0;
        std::size_t length = 1;
        if (b < 0x80) {
            cp = b;
        } else if ((b & 0xE0) == 0xC0) {
            length = 2;
        } else if ((b & 0xF0) == 0xE0) {
            length = 3;
        } else if ((b & 0xF8) == 0xF0) {
            length = 4;
        } else {
            out.push_back('?');
            ++i;
            continue;
        }
        if (length > 1) {
            if (i + length > utf8.size()) {
                out.push_back('?');
                break;
            }
            cp = b & (0x7Fu >> length);
            for (std::size_t k = 1; k < length; ++k) {
                cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3Fu);
            }
        }
        const int c = cp437_detail::FromCodePoint(cp);
        out.push_back(c < 0 ? '?' : static_cast<char>(c));
        i += length;
    }
    return out;
}

std::string Cp437ToUtf8(std::string_view cp437) {
    std::string out;
    out.reserve(cp437.size());
    for (const char ch : cp437) {
        const unsigned char b = static_cast<unsigned char>(ch);
        unsigned cp = b;
        if (b >= 0x80) {
            switch (b) {
                case 0x84: cp = 0x00E4; break;
                case 0x94: cp = 0x00F6; break;
                case 0x81: cp = 0x00FC; break;
                case 0x8E: cp = 0x00C4; break;
                case 0x99: cp = 0x00D6; break;
                case 0x9A: cp = 0x00DC; break;
                case 0xE1: cp = 0x00DF; break;
                default: cp = 0xFFFD; break;
            }
        }
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

}  // namespace zx
