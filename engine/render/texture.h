#pragma once
// An RGBA8 image on the CPU, uploaded by the renderer on first use and again
// after MarkChanged. Row 0 is the bottom row, as OpenGL samples it.
#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

namespace eng {

enum class TextureFilter { Nearest, Linear };
enum class TextureWrap { Repeat, Clamp };

class Texture {
public:
    Texture(std::string name, int width, int height, const glm::vec4& fill = glm::vec4(1.0f));
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    const std::string& Name() const { return m_Name; }
    int Width() const { return m_Width; }
    int Height() const { return m_Height; }

    // Outside the image: ignored on write, transparent black on read.
    void SetPixel(int x, int y, const glm::vec4& color);
    glm::vec4 GetPixel(int x, int y) const;
    // Linear colour in 0..1, filtered bilinearly with wrapping.
    glm::vec4 Sample(float u, float v) const;

    const std::vector<uint8_t>& Pixels() const { return m_Pixels; }  // RGBA rows, bottom first
    std::vector<uint8_t>& MutablePixels() { return m_Pixels; }

    TextureFilter Filter() const { return m_Filter; }
    void SetFilter(TextureFilter f) { m_Filter = f; }
    TextureWrap Wrap() const { return m_Wrap; }
    void SetWrap(TextureWrap w) { m_Wrap = w; }
    bool Mipmaps() const { return m_Mipmaps; }
    void SetMipmaps(bool on) { m_Mipmaps = on; }

    void MarkChanged() { ++m_Version; }
    uint64_t Id() const { return m_Id; }
    uint32_t Version() const { return m_Version; }

    static void TakeReleasedIds(std::vector<uint64_t>& out);

private:
    std::string m_Name;
    int m_Width;
    int m_Height;
    std::vector<uint8_t> m_Pixels;
    TextureFilter m_Filter = TextureFilter::Linear;
    TextureWrap m_Wrap = TextureWrap::Repeat;
    bool m_Mipmaps = true;
    uint64_t m_Id;
    uint32_t m_Version = 1;
};

}  // namespace eng
