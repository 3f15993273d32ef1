/*
 * Turns the command line into Options. Words without a leading dash are subjects; an option takes
 * the word after it, which ReadOption passes through the content's own YAML reader, so a value is
 * first dressed up as YAML where needed. Defaults that depend on several options, and the range
 * checks, wait until the loop has seen the whole line. Senseless words end in an exception that
 * carries the usage text.
 */
#include "options.h"

#include <algorithm>
#include <stdexcept>

#include "platform/content/schema.h"

namespace preview {
namespace {

// Some defaults named here are set elsewhere, preview.png and 6 in Options and 320x320 in Parse,
// so change them together.
constexpr const char* kUsage = R"(usage: preview [OPTION]... SUBJECT...
A SUBJECT is a template's or scene's name, or a YAML file holding a node or a list of nodes.
  --out FILE           the picture to write (preview.png)
  --size WxH           of each shot (1280x720 alone, 320x320 on a contact sheet)
  --camera SIZE        half the view's height in metres (the subject's own camera, or else all of the subject)
  --center X,Y         what the camera looks at
  --background RRGGBB
  --time SECONDS       lets the subject play first
  --clip A,B | all     a row of shots for each clip, played by every Animator that has it
  --frames N           shots in such a row (6)
  --film FPS           plays the first Animator's clip through, and writes raw RGBA frames to --out
  --content DIR, --art DIR   other content, and its baked art)";

// Reads an option's value as content would be read.
template <class T>
void ReadOption(const std::string& option, const std::string& yaml, T& target) {
    platform::Read(platform::Value::Parse(yaml, option), target);
}

}  // namespace

Options Options::Parse(const std::vector<std::string>& words) {
    Options options;
    std::optional<std::array<int, 2>> size;
    for (size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        if (!word.starts_with("-")) {
            options.subjects.push_back(word);
            continue;
        }
        // The value is taken before the option is recognised, so each option needs one, and the
        // value may itself start with a dash, as in `--center -1,2`.
        if (++i == words.size()) throw std::invalid_argument(kUsage);
        std::string value = words[i];
        if (word == "--out") {
            options.output = value;
        } else if (word == "--size") {
            // 320x200 becomes [320,200], a YAML list of two.
            std::ranges::replace(value, 'x', ',');
            ReadOption(word, "[" + value + "]", size);
        } else if (word == "--camera") {
            ReadOption(word, value, options.cameraSize);
        } else if (word == "--center") {
            ReadOption(word, "[" + value + "]", options.cameraCentre);
        } else if (word == "--background") {
            // The quotes matter: bare, the # would start a YAML comment and the colour would be
            // lost.
            ReadOption(word, "'#" + value + "'", options.background);
        } else if (word == "--time") {
            ReadOption(word, value, options.seconds);
        } else if (word == "--clip") {
            ReadOption(word, "[" + value + "]", options.clips);
        } else if (word == "--frames") {
            ReadOption(word, value, options.frames);
        } else if (word == "--film") {
            ReadOption(word, value, options.filmFramesPerSecond);
        } else if (word == "--content") {
            options.app.contentFolder = value;
        } else if (word == "--art") {
            options.app.bakedArtFolder = value;
        } else {
            throw std::invalid_argument(kUsage);
        }
    }
    // The size is kept apart as an optional until now, to tell a size that was asked for from the
    // app's default.
    if (!size && (options.subjects.size() > 1 || !options.clips.empty())) size = {320, 320};
    if (size) std::tie(options.app.width, options.app.height) = std::tuple_cat(*size);
    // One minimum checks four numbers: `--frames 0` or a width of 0 gives the usage text. Without
    // --film a harmless 1 stands in.
    if (options.subjects.empty() || std::min({options.frames, options.filmFramesPerSecond.value_or(1),
                                              options.app.width, options.app.height}) < 1) {
        throw std::invalid_argument(kUsage);
    }
    options.app.headless = true;
    options.app.firstScene.clear();
    return options;
}

}  // namespace preview
