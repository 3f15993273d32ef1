#pragma once

#include "platform/render/lettering.h"

namespace platform {

// Words in their node's Box, or else in the nearest one above. They shrink rather than leave it.
class Text final : public Lettering {
public:
    Text();

    void Describe(Schema& schema) override;

    // The font size at which it is drawn now.
    float DrawnFontSize() const { return FontSize() * Shrink(); }

private:
    void OnBuilt() override { OnLetteringChanged(); }
    void OnLetteringChanged() override;
    void Draw(Pen& pen) override;
    float Shrink() const;

    bool shrinksToFit = true;
    bool setsBoxWidth = false;
    bool setsBoxHeight = false;
};

}  // namespace platform
