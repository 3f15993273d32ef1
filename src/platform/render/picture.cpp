/*
 * Makes Picture handles, either by looking up a baked drawing's name in the catalogue or by
 * wrapping a bitmap made at run time. Handles to the same picture share one PictureInfo.
 */
#include "platform/render/picture.h"

#include <fstream>
#include <locale>
#include <map>

#include "platform/content/content.h"
#include "platform/core/per_game.h"
#include "platform/render/bitmap.h"

namespace platform {
namespace {

// The index that tools/bake_art.py writes.
struct Catalogue {
    Catalogue() {
        std::ifstream index(Content::BakedArtFolder() + "/pictures.txt");
        // Numbers are read with a decimal point whatever the global locale is.
        index.imbue(std::locale::classic());
        PictureInfo info;
        float top = 0;
        // Ends at the first entry that does not parse. A file that cannot be opened gives an empty
        // catalogue.
        while (index >> info.name >> info.box.x >> top >> info.box.width >> info.box.height >>
               info.slice.left >> info.slice.top >> info.slice.right >> info.slice.bottom) {
            // The index has y pointing down, so the top is negated and the height taken off to
            // reach the lower edge: top -30 and height 50 give y = -20.
            info.box.y = -top - info.box.height;
            pictures.emplace(info.name, std::make_shared<PictureInfo>(info));
        }
    }

    std::map<std::string, Picture, std::less<>> pictures;
};

}  // namespace

Picture Picture::Find(std::string_view name) {
    const auto& pictures = PerGame<Catalogue>().pictures;
    const auto found = pictures.find(name);
    return found == pictures.end() ? Picture() : found->second;
}

Picture Picture::FromBitmap(Bitmap bitmap) {
    return FromBitmap(std::make_shared<const Bitmap>(std::move(bitmap)));
}

Picture Picture::FromBitmap(std::shared_ptr<const Bitmap> bitmap) {
    // Read before the pointer is moved into info below.
    const float width = static_cast<float>(bitmap->width), height = static_cast<float>(bitmap->height);
    const auto info = std::make_shared<PictureInfo>();
    info->box = {-width / 2, -height / 2, width, height};
    info->bitmap = std::move(bitmap);
    return Picture(info);
}

Picture Picture::FromContent(const Value& name) {
    Picture picture = Find(name.Text());
    // An empty name is a valid way to ask for no picture; only a name that is not found fails.
    if (!picture && !name.Text().empty()) name.Fail("there is no picture '" + name.Text() + "'");
    return picture;
}

}  // namespace platform
