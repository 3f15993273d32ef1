#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/render/graphic.h"

namespace platform {

enum class TextAlign { left, center, right };
enum class VerticalAlign { top, middle, bottom };

// What Text and WorldText share: lines that are already in display order, drawn left to right and never
// wrapped. Lengths are in the node's own units.
class Lettering : public Graphic {
public:
    void Describe(Schema& schema) override;

    const std::string& GetText() const { return text; }
    void SetText(std::string_view displayOrder);

    float FontSize() const { return size; }
    void SetFontSize(float value);
    void SetLineSpacing(float factor);
    TextAlign Align() const { return align; }
    void SetAlign(TextAlign value) { align = value; }
    void SetOutlineColor(Color value) { outlineColor = value; }

    // The room that the text takes at its full size.
    float PreferredWidth() const;
    float PreferredHeight() const;

protected:
    explicit Lettering(float size) : size(size) {}

    virtual void OnLetteringChanged() {}
    // The factor, at most 1, by which the text fits in so much room.
    float ShrinkFor(Vector2 room) const;
    void DrawIn(const Pen& pen, const Rect& area, float shrink) const;

private:
    struct Line {
        std::u32string characters;
        float width = 0;  // in font sizes
    };
    struct Raster;

    const std::vector<Line>& Lines() const;
    static void DrawLine(const Pen& pen, const Raster& raster, const Line& line, Vector2 start, float outline,
                         Color color);

    std::string text;
    float size;
    TextAlign align = TextAlign::center;
    VerticalAlign verticalAlign = VerticalAlign::middle;
    float lineSpacing = 1;
    float outline = 0;
    Color outlineColor{0.169f, 0.129f, 0.208f, 1};
    bool usesPersianDigits = true;
    mutable std::vector<Line> lines;  // empty until they are asked for
};

}  // namespace platform
