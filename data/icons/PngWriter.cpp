#include "data/icons/PngWriter.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

namespace {

constexpr std::uint8_t g_nBitDepth = 8;
constexpr std::uint8_t g_nColourTypeRgba = 6;
constexpr std::uint8_t g_nNoFilter = 0;
constexpr std::size_t g_nBytesPerPixel = 4;
// A stored deflate block holds at most this many bytes.
constexpr std::size_t g_nStoredBlockLimit = 65535;
constexpr std::uint32_t g_nAdlerModulus = 65521;

constexpr std::array<std::uint32_t, 256> MakeCrcTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int bit = 0; bit < 8; ++bit)
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}

constexpr std::array<std::uint32_t, 256> g_anCrcTable = MakeCrcTable();

std::uint32_t Crc32(std::string_view bytes) {
    std::uint32_t c = 0xFFFFFFFFu;
    for (const char byte : bytes)
        c = g_anCrcTable[(c ^ static_cast<std::uint8_t>(byte)) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

std::uint32_t Adler32(std::string_view bytes) {
    std::uint32_t a = 1, b = 0;
    for (const char byte : bytes) {
        a = (a + static_cast<std::uint8_t>(byte)) % g_nAdlerModulus;
        b = (b + a) % g_nAdlerModulus;
    }
    return (b << 16) | a;
}

void AppendBigEndian(std::string& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<char>((value >> shift) & 0xFF));
}

void AppendLittleEndian16(std::string& out, std::uint32_t value) {
    out.push_back(static_cast<char>(value & 0xFF));
    out.push_back(static_cast<char>((value >> 8) & 0xFF));
}

// A chunk: its length, its type and data, and the CRC of type and data.
void AppendChunk(std::string& out, std::string_view type, std::string_view data) {
    std::string body(type);
    body += data;
    AppendBigEndian(out, static_cast<std::uint32_t>(data.size()));
    out += body;
    AppendBigEndian(out, Crc32(body));
}

// Each row behind a filter byte that says "none".
std::string Scanlines(int width, int height, std::span<const std::uint8_t> rgba) {
    const std::size_t rowBytes = static_cast<std::size_t>(width) * g_nBytesPerPixel;
    std::string lines;
    for (std::size_t y = 0; y < static_cast<std::size_t>(height); ++y) {
        lines.push_back(static_cast<char>(g_nNoFilter));
        const auto row = rgba.subspan(y * rowBytes, rowBytes);
        lines.append(row.begin(), row.end());
    }
    return lines;
}

// A zlib stream of stored (uncompressed) deflate blocks.
std::string StoredZlib(std::string_view data) {
    std::string out = {0x78, 0x01};
    std::size_t offset = 0;
    do {
        const std::size_t length = std::min(g_nStoredBlockLimit, data.size() - offset);
        const bool last = offset + length == data.size();
        out.push_back(static_cast<char>(last ? 1 : 0));
        AppendLittleEndian16(out, static_cast<std::uint32_t>(length));
        AppendLittleEndian16(out, static_cast<std::uint32_t>(~length & 0xFFFF));
        out += data.substr(offset, length);
        offset += length;
    } while (offset < data.size());
    AppendBigEndian(out, Adler32(data));
    return out;
}

} // namespace

std::string EncodePng(int width, int height, std::span<const std::uint8_t> rgba) {
    std::string png = "\x89PNG\r\n\x1A\n";
    std::string header;
    AppendBigEndian(header, static_cast<std::uint32_t>(width));
    AppendBigEndian(header, static_cast<std::uint32_t>(height));
    header += {static_cast<char>(g_nBitDepth), static_cast<char>(g_nColourTypeRgba), 0, 0, 0};
    AppendChunk(png, "IHDR", header);
    AppendChunk(png, "IDAT", StoredZlib(Scanlines(width, height, rgba)));
    AppendChunk(png, "IEND", "");
    return png;
}
