/*
 * Reads animation content into machines whose clips, parameters, cues and channels refer to each
 * other by index. MachineReader first merges a file with its includes as raw values, then reads
 * parameters, clip names, clip bodies and transitions in that order, since each stage looks up
 * names from the ones before. Load keeps the results for the game: a named machine is read once
 * and shared, while one written in place is built anew on each call. Mistakes in the content are
 * reported through Fail on the value that holds them.
 */
#include "platform/animation/machine.h"

#include <list>
#include <map>
#include <sstream>

#include "platform/content/schema.h"
#include "platform/core/per_game.h"

namespace platform {
namespace {

using Property = Machine::Property;
using Test = Machine::Condition::Test;

// Limits both includes and clip bases. A circle is noticed by its depth alone: levels 0 to 16 pass
// and the next one fails.
constexpr int kMaxNesting = 16;

// The properties as content writes them; some stand for several channels.
enum class WrittenProperty { x, y, z, rotation, scaleX, scaleY, opacity, fill, scale, color, shown, image };

// Load hands out references that animators keep, so both containers must leave their elements in
// place while others are added.
struct Machines {
    std::map<std::string, Machine> byName;
    std::list<Machine> writtenInPlace;
};

template <class Named>
int IndexOf(const std::vector<Named>& list, std::string_view name) {
    // The first match counts; -1 stands for none.
    const auto found = std::ranges::find(list, name, &Named::name);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

// Reads a machine's file together with the files that it includes.
class MachineReader final {
public:
    explicit MachineReader(const Value& name) {
        Gather(name, 0);
        if (clips.Entries().empty()) name.Fail("the machine has no clips");
        for (const auto& [key, initial] : parameters.Entries()) ReadParameter(key.Text(), initial);
        // All names go in before any clip is read, because `next` or `base` may name a clip that
        // is written further down.
        for (const auto& entry : clips.Entries()) machine.clips.emplace_back().name = entry.key.Text();
        for (Machine::Clip& clip : machine.clips) ReadClip(clip);
        for (const Value& transition : transitions) ReadTransition(transition);
        if (!start.IsNull()) machine.start = ClipIndex(start);
    }

    Machine machine;

private:
    // A file's own rules come before those it includes; its clips add to or change theirs, field by field.
    void Gather(const Value& name, int depth) {
        if (depth > kMaxNesting) name.Fail("'" + name.Text() + "' includes itself");
        const Value& file = name.IsMap() ? name : Content::Load("animations", name);
        file.AllowOnly({"include", "start", "parameters", "transitions", "clips"});
        // Added before the includes are gathered, so a file's own transitions are tried first. If
        // A includes B and C, the order is A, B, C.
        for (const Value& transition : file["transitions"].Items()) transitions.push_back(transition);
        for (const Value& included : file["include"].OneOrMany()) Gather(included, depth + 1);
        // Merged after the includes, so that this file's values go on top of theirs.
        parameters = parameters.MergedWith(file["parameters"]);
        for (const auto& [key, clip] : file["clips"].Entries()) {
            clips = clips.MergedWith(clip.WithEntries({{key, Extend(clips[key.Text()], clip)}}));
        }
        // Also after the includes: the outermost file that names a start decides.
        if (file.Find("start")) start = file["start"];
    }

    static Value Extend(const Value& clip, const Value& changes) {
        // Tracks are merged by themselves and put back last. A change that names only Arm.rotation
        // therefore keeps the clip's Leg.rotation.
        const Value tracks = clip["tracks"].MergedWith(changes["tracks"]);
        return clip.MergedWith(changes).MergedWith(
            changes.WithEntries({{changes.WithText("tracks"), tracks}}));
    }

    // "trigger" gives a trigger at 0, "true" gives 1 and "false" gives 0; other text must be a
    // number.
    void ReadParameter(const std::string& name, const Value& initial) {
        const std::string& text = initial.Text();
        const bool isFlag = text == "trigger" || text == "true" || text == "false";
        machine.parameters.push_back(
            {name, text == "trigger", isFlag ? float(text == "true") : initial.Float()});
    }

    // Fails on an unknown name, so no -1 gets into the machine's stored indexes. The clip names
    // must already be in place.
    int ClipIndex(const Value& name) const {
        const int index = machine.FindClip(name.Text());
        if (index < 0) name.Fail("there is no clip '" + name.Text() + "'");
        return index;
    }

    // The clip's tracks on top of its base's. A base lends its length only to a clip that names none.
    Value WithBase(const Value& clip, int depth) const {
        const Value* base = clip.Find("base");
        if (!base) return clip;
        if (depth > kMaxNesting) base->Fail("the clip '" + base->Text() + "' is its own base");
        // machine.clips was filled in the order of these entries, so an index into one fits the
        // other. The base is resolved first, with whatever its own base lends it.
        const Value whole = WithBase(clips.Entries()[ClipIndex(*base)].value, depth + 1);
        std::vector<Value::Entry> lent = whole.Entries();
        // Loop, ease, next, fade and events are not lent. The base's tracks are thus read with the
        // borrowing clip's easing.
        std::erase_if(lent, [](const auto& entry) {
            return entry.key.Text() != "tracks" && entry.key.Text() != "length";
        });
        return Extend(whole.WithEntries(std::move(lent)), clip);
    }

    void ReadClip(Machine::Clip& clip) {
        const Value written = WithBase(clips[clip.name], 0);
        written.AllowOnly({"base", "length", "loop", "ease", "next", "fade", "tracks", "events"});
        Easing easing = Easing::inOut;
        if (const Value* value = written.Find("ease")) Read(*value, easing);
        if (const Value* value = written.Find("loop")) clip.loops = value->Bool();
        if (const Value* value = written.Find("next")) clip.next = ClipIndex(*value);
        if (const Value* value = written.Find("fade")) clip.fadeSeconds = value->Float();
        // Read ahead of the tracks and events, which both use the length.
        if (const Value* value = written.Find("length")) {
            clip.length = value->Float();
            if (clip.length <= 0) value->Fail("a clip's length must be above 0");
        }
        for (const auto& [target, keys] : written["tracks"].Entries()) {
            ReadTrack(clip, target, ReadKeys(keys, clip.length, easing));
        }
        for (const auto& [time, calls] : written["events"].Entries()) {
            if (time.Float() > clip.length) time.Fail("the event comes after the clip's end");
            // Cues lie in one list for the whole machine and a clip holds only their indexes,
            // which Animator also uses to find the bound calls.
            clip.cues.push_back(static_cast<int>(machine.cues.size()));
            machine.cues.push_back({time.Float(), calls});
        }
        // PassCues stops at the first cue that is still to come and Seek counts those behind, so
        // both need this order. A stable sort keeps events of equal time as they were written.
        std::ranges::stable_sort(clip.cues, {}, [this](int cue) { return machine.cues[cue].time; });
    }

    void ReadTrack(Machine::Clip& clip, const Value& target, const std::vector<WrittenKey>& keys) {
        // Splits at the last dot: Arm.rotation gives the path Arm and the property rotation.
        const size_t dot = target.Text().rfind('.');
        if (dot == std::string::npos)
            target.Fail("'" + target.Text() + "' is not a track such as Arm.rotation");
        const Value path = target.WithText(target.Text().substr(0, dot));
        WrittenProperty written{};
        Read(target.WithText(target.Text().substr(dot + 1)), written);

        const auto add = [&](Property property, const auto& numberOf) {
            std::vector<Curve::Key> curve;
            for (const WrittenKey& key : keys) {
                // Visibility and pictures have no values in between. An image key holds a
                // picture's index, so easing from 3 to 5 would pass through the unrelated picture
                // 4.
                const bool isStepped = property == Property::shown || property == Property::image;
                curve.push_back({key.time, numberOf(key.value), isStepped ? Easing::step : key.easing});
            }
            const int channel = ChannelIndex(path, property);
            // A later track replaces an earlier one on the same channel. After `scale`, a `scaleX`
            // for the same path changes the width and leaves the scaleY that `scale` gave.
            std::erase_if(clip.tracks,
                          [channel](const Machine::Track& track) { return track.channel == channel; });
            clip.tracks.push_back({channel, Curve(std::move(curve))});
        };
        const auto number = [](const Value& value) { return value.Float(); };
        const auto colorPart = [](float Color::*part) {
            return [part](const Value& value) {
                Color color;
                ReadPlain(value, color);
                return color.*part;
            };
        };

        switch (written) {
            case WrittenProperty::scale:
                add(Property::scaleX, number);
                add(Property::scaleY, number);
                break;
            case WrittenProperty::color:
                // One written colour feeds four channels, each with a curve of its own part.
                add(Property::red, colorPart(&Color::r));
                add(Property::green, colorPart(&Color::g));
                add(Property::blue, colorPart(&Color::b));
                add(Property::alpha, colorPart(&Color::a));
                break;
            case WrittenProperty::shown:
                add(Property::shown, [](const Value& value) { return float(value.Bool()); });
                break;
            case WrittenProperty::image:
                add(Property::image, [this](const Value& value) {
                    // Each key adds its picture to the machine's list and stores the index, so the
                    // first picture read is 0.
                    machine.pictures.push_back(Picture::FromContent(value));
                    return static_cast<float>(machine.pictures.size() - 1);
                });
                break;
            default:  // the two enums begin alike
                // Covers x to fill, which must keep the same numbers in both enums.
                add(static_cast<Property>(written), number);
        }
    }

    int ChannelIndex(const Value& writtenPath, Property property) {
        const bool isOptional = writtenPath.Text().starts_with('?');
        // The flag counts as 1 when true, so "?Hat" becomes "Hat" and "Hat" stays whole.
        const Value path = writtenPath.WithText(writtenPath.Text().substr(isOptional));
        auto& channels = machine.channels;
        // Clips that move the same property of the same path share a channel. The first mention
        // decides whether it is optional.
        for (size_t i = 0; i < channels.size(); ++i) {
            if (channels[i].property == property && channels[i].path.Text() == path.Text())
                return static_cast<int>(i);
        }
        channels.push_back({path, isOptional, property});
        return static_cast<int>(channels.size()) - 1;
    }

    void ReadTransition(const Value& written) {
        written.AllowOnly({"from", "to", "when", "fade", "atEnd"});
        if (!written.Find("to")) written.Fail("a transition needs a 'to'");
        Machine::Transition& transition = machine.transitions.emplace_back();
        transition.to = ClipIndex(written["to"]);
        // An empty list means that the transition may start from any clip, as Animator's CanTake
        // reads it.
        for (const Value& from : written["from"].OneOrMany()) transition.from.push_back(ClipIndex(from));
        if (const Value* value = written.Find("fade")) transition.fadeSeconds = value->Float();
        if (const Value* value = written.Find("atEnd")) transition.waitsForEnd = value->Bool();

        std::istringstream stream(written["when"].Text());
        std::vector<std::string> words;
        // A condition ends at "and" or at the last word. "walk and not carry and move == 0" gives
        // three: walk, not carry, and move == 0. An empty text gives none, so nothing but `from`
        // and `atEnd` holds the transition back.
        for (std::string word; stream >> word;) {
            if (word != "and") words.push_back(word);
            // Skipping the blanks first lets the last word be recognised even when spaces follow
            // it.
            if (word != "and" && !(stream >> std::ws).eof()) continue;
            // The exchange leaves `words` empty for the next condition. Two "and" in a row pass on
            // an empty list, which ReadCondition rejects.
            transition.conditions.push_back(ReadCondition(std::exchange(words, {}), written["when"]));
        }
    }

    // "name", "not name" or "name OP number".
    Machine::Condition ReadCondition(const std::vector<std::string>& words, const Value& when) const {
        static const std::map<std::string, Test> kTests{{"==", Test::Equal},  {"!=", Test::NotEqual},
                                                        {"<", Test::Less},    {"<=", Test::AtMost},
                                                        {">", Test::Greater}, {">=", Test::AtLeast}};
        const auto parameter = [&](const std::string& name) {
            const int index = machine.FindParameter(name);
            if (index < 0) when.Fail("there is no parameter '" + name + "'");
            return index;
        };
        // A bare name holds for any value but 0, which suits a flag at 1 and a trigger that has
        // been set.
        if (words.size() == 1) return {parameter(words[0]), Test::NotEqual, 0};
        if (words.size() == 2 && words[0] == "not") return {parameter(words[1]), Test::Equal, 0};
        if (words.size() == 3 && kTests.contains(words[1])) {
            return {parameter(words[0]), kTests.at(words[1]), when.WithText(words[2]).Float()};
        }
        when.Fail("'" + when.Text() + "' is not a condition such as: walk and not carry and move == 0");
    }

    Value parameters;
    Value clips;
    Value start;
    std::vector<Value> transitions;
};

}  // namespace

bool Machine::Condition::Holds(float value) const {
    // The parameter stands on the left: "speed < 3" holds for 2 and not for 3.
    switch (test) {
        case Test::Equal: return value == operand;
        case Test::NotEqual: return value != operand;
        case Test::Less: return value < operand;
        case Test::AtMost: return value <= operand;
        case Test::Greater: return value > operand;
        case Test::AtLeast: return value >= operand;
    }
    return false;
}

const Machine& Machine::Load(const Value& name) {
    // The list owns the machine, so the reference outlives this call.
    if (name.IsMap()) return PerGame<Machines>().writtenInPlace.emplace_back(MachineReader(name).machine);
    auto& machines = PerGame<Machines>().byName;
    if (const auto known = machines.find(name.Text()); known != machines.end()) return known->second;
    // Read in full before it is stored, so a failed read leaves no empty machine for a later call
    // to find.
    Machine machine = MachineReader(name).machine;
    return machines[name.Text()] = std::move(machine);
}

int Machine::FindClip(std::string_view name) const {
    return IndexOf(clips, name);
}

// Animator takes the -1 of an unknown name as a reason to ignore a set and to read 0, while
// ReadCondition fails on it.
int Machine::FindParameter(std::string_view name) const {
    return IndexOf(parameters, name);
}

}  // namespace platform
