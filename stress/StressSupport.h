// What the stress programs share: reading a file whole, the game's
// line endings, and a failed expectation that ends the round.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace zx::stress {

inline std::string Read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return "<missing>";
    return {std::istreambuf_iterator<char>(in), {}};
}

// The lines as the game writes them, each ended by CR LF.
inline std::string Lines(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) out += line + "\r\n";
    return out;
}

struct Failure {
    std::string message;
};

inline void Expect(bool condition, const std::string& message) {
    if (!condition) throw Failure{message};
}

}  // namespace zx::stress
