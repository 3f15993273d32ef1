/*
 * Hands out the folder paths that are fixed at build time.
 */
#include "platform/content/folders.h"

namespace platform {

const char* DefaultContentFolder() {
    return CONTENT_FOLDER;
}

const char* DefaultBakedArtFolder() {
    return BAKED_ART_FOLDER;
}

}  // namespace platform
