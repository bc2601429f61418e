// Puzzle files built byte by byte for the tests, independent of the program's own writer.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace fixtures {

/// Appends little-endian fields in file order; Valid() starts a well-formed header and matrix.
struct Bytes {
    std::vector<uint8_t> data;

    Bytes& Text(const std::string& s)
    {
        data.insert(data.end(), s.begin(), s.end());
        return *this;
    }
    Bytes& U8(uint8_t v)
    {
        data.push_back(v);
        return *this;
    }
    Bytes& I16(int16_t v)
    {
        const auto u = static_cast<uint16_t>(v);
        return U8(static_cast<uint8_t>(u & 0xFF)).U8(static_cast<uint8_t>(u >> 8));
    }
    Bytes& I32(int32_t v)
    {
        const auto u = static_cast<uint32_t>(v);
        return U8(u & 0xFF).U8((u >> 8) & 0xFF).U8((u >> 16) & 0xFF).U8((u >> 24) & 0xFF);
    }
    /// Magic, version 1.1.7 and the lock byte.
    Bytes& Header(char lock = 'U')
    {
        return Text("TessoRumba/Kelvo Software/").I32(1).I32(1).I32(7).U8(static_cast<uint8_t>(lock));
    }
    /// 196 cells, x outer and y inner; cellAt(x, y) gives each value.
    template <typename F>
    Bytes& Matrix(F cellAt)
    {
        for (int x = 0; x < 14; ++x)
            for (int y = 0; y < 14; ++y)
                I16(static_cast<int16_t>(cellAt(x, y)));
        return *this;
    }
    Bytes& Background()
    {
        return Matrix([](int, int) { return -1; });
    }
    Bytes& Record(int16_t type, int16_t x, int16_t y, int16_t rotation, int16_t flip)
    {
        return I16(type).I16(x).I16(y).I16(rotation).I16(flip);
    }
    Bytes& Cut(size_t size)
    {
        data.resize(size);
        return *this;
    }
};

} // namespace fixtures
