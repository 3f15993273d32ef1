#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/content/value.h"
#include "platform/core/math.h"

namespace platform {

struct Bitmap;

// What is known of a picture without decoding it.
struct PictureInfo {
    std::string name;

    // Around the pivot, in drawing units, with y pointing up.
    Rect box;

    // The borders of a nine-slice, in drawing units; all 0 for a plain picture.
    struct {
        float left = 0, top = 0, right = 0, bottom = 0;
    } slice;

    // Only for a picture made at run time; a baked one stays on disk until it is drawn.
    std::shared_ptr<const Bitmap> bitmap;
    // Counts the times a picture made at run time has been drawn over in place, as a film's frames are.
    int revision = 0;
};

// A baked drawing, written in content as its name. Empty unless set.
class Picture final {
public:
    Picture() = default;
    explicit Picture(std::shared_ptr<PictureInfo> info) : info(std::move(info)) {}

    // Empty when there is no such picture.
    static Picture Find(std::string_view name);
    static Picture FromContent(const Value& name);

    // A picture made at run time, one drawing unit to a pixel, with its pivot in the middle.
    static Picture FromBitmap(Bitmap bitmap);
    // The same, for pixels that their owner draws over, counting each change in `revision`.
    static Picture FromBitmap(std::shared_ptr<const Bitmap> bitmap);

    explicit operator bool() const { return info != nullptr; }
    bool operator==(const Picture&) const = default;
    PictureInfo& Info() const { return *info; }

private:
    std::shared_ptr<PictureInfo> info;
};

}  // namespace platform
