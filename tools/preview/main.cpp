// Draws templates and scenes into a PNG, without the game's own components or any sound.

#include <cmath>
#include <fstream>
#include <iostream>

#include "platform/content/component_types.h"
#include "studio.h"

namespace preview {
namespace {

using platform::Bitmap;

// Cells take the size of the first shot, so there must be at least one. The row count rounds up: 7
// shots in 3 columns give (7 + 2) / 3 = 3 rows, and shot 4 goes to column 1 of row 1.
Bitmap ContactSheet(const std::vector<Bitmap>& shots, int columns) {
    const int width = shots.front().width, height = shots.front().height;
    const int count = static_cast<int>(shots.size());
    Bitmap sheet(columns * width, (count + columns - 1) / columns * height);
    for (int i = 0; i < count; ++i) sheet.Paste(shots[i], i % columns * width, i / columns * height);
    return sheet;
}

void WriteFilm(Studio& studio, const Options& options) {
    // The subjects' frames follow one another in one stream, with nothing between them.
    std::ofstream frames(options.output, std::ios::binary);
    for (const std::string& subject : options.subjects)
        studio.Film(subject, *options.filmFramesPerSecond, frames);
    // Flushing before the check brings out a write error that would otherwise stay in the buffer.
    if (!frames.flush()) throw std::runtime_error("cannot write " + options.output);
}

void WritePicture(Studio& studio, const Options& options) {
    std::vector<Bitmap> shots;
    for (const std::string& subject : options.subjects) {
        for (const std::string& clip :
             options.clips.empty() ? std::vector<std::string>(1) : studio.ClipsOf(subject)) {
            std::ranges::move(studio.Shoot(subject, clip), std::back_inserter(shots));
        }
    }
    if (shots.empty()) throw std::runtime_error("there is nothing to show");

    const bool hasRows = !options.clips.empty() && options.frames > 1;
    // With rows, a clip fills one line of the sheet, since it yields options.frames shots.
    // Otherwise the sheet is nearly square: 5 shots get 3 columns.
    const int columns = hasRows ? options.frames : static_cast<int>(std::ceil(std::sqrt(shots.size())));
    if (!ContactSheet(shots, columns).SavePng(options.output)) {
        throw std::runtime_error("cannot write " + options.output);
    }
}

void Render(const Options& options) {
    Studio studio(options);
    platform::ComponentType::LeaveOutUnknown();
    options.filmFramesPerSecond ? WriteFilm(studio, options) : WritePicture(studio, options);
}

}  // namespace
}  // namespace preview

int main(int count, char** arguments) {
    try {
        preview::Render(preview::Options::Parse({arguments + 1, arguments + count}));
        return 0;
    } catch (const std::exception& error) {
        // The usage text arrives here too, as the message of an exception.
        std::cerr << error.what() << '\n';
        return 1;
    }
}
