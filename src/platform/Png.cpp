/*
 * Turns packed 32-bit pictures into PNG bytes and back through libpng, and colours palette indices
 * on the way. Both write functions first encode the whole picture into a string and touch their
 * output only once that has worked. Reading goes row by row from the file and brings the accepted
 * colour types down to 8-bit RGB. libpng reports errors by jumping back to the setjmp point of the
 * function that called it, so the encoder and the reader each set one up before their first read
 * or write.
 */
#include "platform/Png.h"

#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/AtomicFile.h"
#include "platform/Device.h"
#include "platform/Palette.h"

namespace zx {

// Pixels beyond count stay 0, which is black, so a count of 0 gives a black picture and indices is
// not read.
RgbImage PaletteImage(const std::uint8_t* indices, std::size_t count) {
    RgbImage image;
    image.width = kScreenWidth;
    image.height = kScreenHeight;
    image.pixels.assign(static_cast<std::size_t>(kScreenWidth) * kScreenHeight, 0);
    // The mask keeps the lookup within 16 colours: index 0x1F reads entry 15.
    for (std::size_t i = 0; i < count && i < image.pixels.size(); ++i) image.pixels[i] = kPalette[indices[i] & 0x0F];
    return image;
}

namespace {

// unique_ptr calls this only for a non-null pointer, so a failed fopen never reaches fclose.
struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// libpng hands back the string given to png_set_write_fn as its io pointer.
void AppendBytes(png_structp png, png_bytep data, png_size_t length) {
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), length);
}

// With a null flush function libpng would use its own, which takes the io pointer for a FILE*;
// here it is a string.
void NoFlush(png_structp) {}

// The whole file in memory: a picture of the game is some kilobytes.
bool EncodePng(const RgbImage& image, const std::string& name, std::string& bytes, std::string& error) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // One test covers both failures, since info stays null when png is.
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        error = name + ": out of memory";
        return false;
    }
    const int channels = image.alpha ? 4 : 3;
    std::vector<png_byte> row(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(channels));
    // A libpng error below returns here a second time with a nonzero value. The bytes may then
    // hold part of a file, so callers must not use them after false.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        error = name + ": the picture cannot be encoded";
        return false;
    }
    png_set_write_fn(png, &bytes, AppendBytes, NoFlush);
    // A width or height of zero is refused here and ends in the branch above.
    png_set_IHDR(png, info, image.width, image.height, 8, image.alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            // The caller's pixels must hold width * height values.
            const std::uint32_t p = image.pixels[static_cast<std::size_t>(y) * image.width + x];
            png_byte* out = &row[static_cast<std::size_t>(channels * x)];
            // Shifts make the result independent of the machine's byte order: 0x00FF8040 gives FF,
            // 80, 40.
            out[0] = static_cast<png_byte>(p >> 16);
            out[1] = static_cast<png_byte>(p >> 8);
            out[2] = static_cast<png_byte>(p);
            if (image.alpha) out[3] = static_cast<png_byte>(p >> 24);
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

// Replaced whole: a full disk or a stop leaves the old file or none,
// never a cut one.
bool WritePng(const std::string& path, const RgbImage& image, std::string& error) {
    std::string bytes;
    if (!EncodePng(image, path, bytes, error)) return false;
    if (const int err = AtomicFile(path).Replace(bytes); err != 0) {
        error = path + ": cannot be written: " + std::strerror(err);
        return false;
    }
    return true;
}

bool WritePng(std::FILE* file, const std::string& name, const RgbImage& image, std::string& error) {
    std::string bytes;
    if (!EncodePng(image, name, bytes, error)) return false;
    // The flush brings out errors that buffering would hide until later. The stream stays open for
    // the caller.
    if (std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size() || std::fflush(file) != 0) {
        error = name + ": write failed: " + std::strerror(errno);
        return false;
    }
    return true;
}

// The image is untouched until the header has been accepted; an error in the rows after that
// leaves it resized and only partly filled.
bool ReadPng(const std::string& path, RgbImage& image, std::string& error) {
    File file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        error = path + ": cannot open file";
        return false;
    }
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        error = path + ": out of memory";
        return false;
    }
    std::vector<png_byte> row;
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        error = path + ": not a readable PNG file";
        return false;
    }
    png_init_io(png, file.get());
    png_read_info(png, info);
    // These requests lead to three bytes per pixel whether the file has 16-bit, palette, grey or
    // alpha data. They must come before png_read_update_info, which works out the row size checked
    // below.
    png_set_strip_16(png);
    png_set_palette_to_rgb(png);
    png_set_gray_to_rgb(png);
    png_set_strip_alpha(png);
    png_set_expand_gray_1_2_4_to_8(png);
    png_read_update_info(png, info);
    const int width = static_cast<int>(png_get_image_width(png, info));
    const int height = static_cast<int>(png_get_image_height(png, info));
    // Checked before anything is allocated from the file's numbers. A width of 100 must give rows
    // of exactly 300 bytes, or png_read_row would not fit the row buffer.
    if (png_get_rowbytes(png, info) != static_cast<std::size_t>(width) * 3 || width > 8192 || height > 8192) {
        png_destroy_read_struct(&png, &info, nullptr);
        error = path + ": unsupported PNG layout";
        return false;
    }
    image.width = width;
    image.height = height;
    image.pixels.assign(static_cast<std::size_t>(width) * height, 0);
    row.resize(static_cast<std::size_t>(width) * 3);
    for (int y = 0; y < height; ++y) {
        png_read_row(png, row.data(), nullptr);
        for (int x = 0; x < width; ++x) {
            // Bytes 12, 34, 56 (hex) become 0x123456, with the top byte 0.
            image.pixels[static_cast<std::size_t>(y) * width + x] = (static_cast<std::uint32_t>(row[3 * x]) << 16) |
                                                                    (static_cast<std::uint32_t>(row[3 * x + 1]) << 8) |
                                                                    row[3 * x + 2];
        }
    }
    // Reads on to the end chunk, so a file cut off after its last row still fails.
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

}  // namespace zx
