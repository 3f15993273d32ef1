/*
 * Gives Arabic-script letters the presentation forms that join them to their neighbours. A table
 * built at compile time holds joining flags, a class and four shapes for each character in its
 * range. Reshape() walks the text once, in typed order, and picks a shape from what stands on
 * either side. The other conversions wrap it and change order or punctuation around it.
 */
#include "text/persian_char.h"

#include <algorithm>
#include <array>

#include "platform/core/unicode.h"

namespace zarvo {
namespace {

using Shape = PersianChar::Shape;

// A case word is the join flags plus a class in its low four bits.
constexpr char16_t kJoinsBefore = 0x0800;
// A letter with both flags has the case word 0x0881, and one that joins only to the letter before
// it 0x0804; kClassMask leaves 1 and 4.
constexpr char16_t kJoinsAfter = 0x0080;
constexpr char16_t kClassMask = 0x000F;

constexpr char16_t kNotArabic = 0x0;
constexpr char16_t kRightLeft = 0x1;
constexpr char16_t kLam = 0x3;
constexpr char16_t kRightNoLeft = 0x4;
constexpr char16_t kAlef = 0x6;
constexpr char16_t kHamza = 0x7;
constexpr char16_t kTatweel = 0x8;
constexpr char16_t kTashkeel = 0xA;
constexpr char16_t kDigit = 0xB;
constexpr char16_t kTanween = 0xC;
constexpr char16_t kDotless = 0xE;
// Marks the rows that the constructor leaves unfilled. It carries no join flags, and Reshape()
// copies such characters as they are.
constexpr char16_t kNotUsed = 0xF;

constexpr char16_t kFirstCharacter = 0x0621;
constexpr char16_t kLastShapedCharacter = 0x06D2;
constexpr char16_t kLastCharacter = 0x06D3;

// Unicode lists a letter's presentation forms one after another, in the order of Shape.
struct Letter {
    char16_t character;
    char16_t isolated;
};

constexpr Letter kRightLeftLetters[] = {
    {0x0626, 0xFE89}, {0x0628, 0xFE8F}, {0x062A, 0xFE95}, {0x062B, 0xFE99}, {0x062C, 0xFE9D},
    {0x062D, 0xFEA1}, {0x062E, 0xFEA5}, {0x0633, 0xFEB1}, {0x0634, 0xFEB5}, {0x0635, 0xFEB9},
    {0x0636, 0xFEBD}, {0x0637, 0xFEC1}, {0x0638, 0xFEC5}, {0x0639, 0xFEC9}, {0x063A, 0xFECD},
    {0x0641, 0xFED1}, {0x0642, 0xFED5}, {0x0643, 0xFED9}, {0x0645, 0xFEE1}, {0x0646, 0xFEE5},
    {0x0647, 0xFEE9}, {0x064A, 0xFEF1}, {0x0679, 0xFB66}, {0x067A, 0xFB5E}, {0x067B, 0xFB52},
    {0x067E, 0xFB56}, {0x067F, 0xFB62}, {0x0680, 0xFB5A}, {0x0683, 0xFB76}, {0x0684, 0xFB72},
    {0x0686, 0xFB7A}, {0x0687, 0xFB7E}, {0x06A4, 0xFB6A}, {0x06A6, 0xFB6E}, {0x06A9, 0xFB8E},
    {0x06AD, 0xFBD3}, {0x06AF, 0xFB92}, {0x06B1, 0xFB9A}, {0x06B3, 0xFB96}, {0x06BB, 0xFBA0},
    {0x06BE, 0xFBAA}, {0x06C1, 0xFBA6}, {0x06CC, 0xFBFC}, {0x06D0, 0xFBE4},
};
// These have only an isolated and a final form, so SetLetter() fills their last two columns with
// the next codes in line: 0x062F gets 0xFEA9 to 0xFEAC. Reshape() does not read those columns, as
// it lets only kRightLeft and kLam join onward.
constexpr Letter kRightNoLeftLetters[] = {
    {0x0624, 0xFE85}, {0x0629, 0xFE93}, {0x062F, 0xFEA9}, {0x0630, 0xFEAB}, {0x0631, 0xFEAD},
    {0x0632, 0xFEAF}, {0x0648, 0xFEED}, {0x0649, 0xFEEF}, {0x0671, 0xFB50}, {0x0688, 0xFB88},
    {0x068C, 0xFB84}, {0x068D, 0xFB82}, {0x068E, 0xFB86}, {0x0691, 0xFB8C}, {0x0698, 0xFB8A},
    {0x06BA, 0xFB9E}, {0x06C0, 0xFBA4}, {0x06C5, 0xFBE0}, {0x06C6, 0xFBD9}, {0x06C7, 0xFBD7},
    {0x06C8, 0xFBDB}, {0x06C9, 0xFBE2}, {0x06CB, 0xFBDE}, {0x06D2, 0xFBAE}, {0x06D3, 0xFBB0},
};
// The order matters, as ligatures are dealt out from kFirstLamAlefLigature, two to each alef:
// 0x0622 gets 0xFEF5 and 0xFEF6, and 0x0627 gets 0xFEFB and 0xFEFC.
constexpr Letter kAlefs[] = {
    {0x0622, 0xFE81},
    {0x0623, 0xFE83},
    {0x0625, 0xFE87},
    {0x0627, 0xFE8D},
};
constexpr char16_t kFirstLamAlefLigature = 0xFEF5;

struct Row {
    char16_t caseWord = kNotUsed;
    std::array<char16_t, 4> shapes{};
};

class Table final {
public:
    constexpr Table() {
        for (const Letter& letter : kRightLeftLetters)
            SetLetter(letter, kJoinsBefore | kJoinsAfter | kRightLeft);
        for (const Letter& letter : kRightNoLeftLetters) SetLetter(letter, kJoinsBefore | kRightNoLeft);
        SetLetter({0x0644, 0xFEDD}, kJoinsBefore | kJoinsAfter | kLam);

        // An alef has no initial or medial form; those columns hold its ligature with lam.
        char16_t ligature = kFirstLamAlefLigature;
        for (const Letter& alef : kAlefs) {
            Row& row = SetLetter(alef, kJoinsBefore | kAlef);
            // The first ligature stands free, the second joins to a letter before the lam.
            row.shapes[2] = ligature++;
            row.shapes[3] = ligature++;
        }

        SetSingleShapes(0x0621, 0x0621, kHamza, 0xFE80);
        // Tatweel is a bare joining stroke: it has one shape but both flags, so letters on either
        // side join to it.
        SetSingleShapes(0x0640, 0x0640, kJoinsBefore | kJoinsAfter | kTatweel, 0x0640);
        SetSingleShapes(0x064B, 0x064D, kTanween, 0x064B);
        SetSingleShapes(0x064E, 0x0652, kTashkeel, 0x064E);
        SetSingleShapes(0x0660, 0x0669, kDigit, 0x0660);
        SetSingleShapes(0x066E, 0x066F, kDotless, 0x065E);
    }

    // Outside 0x0621 to 0x06D3 at() throws, since a lower character wraps round to a huge index;
    // Reshape() therefore looks at GetCase() first.
    const Row& operator[](char16_t character) const { return rows.at(character - kFirstCharacter); }

private:
    constexpr Row& SetLetter(Letter letter, char16_t caseWord) {
        Row& row = rows[letter.character - kFirstCharacter];
        row.caseWord = caseWord;
        // The by-value copy serves as the counter: 0x0628 gets 0xFE8F isolated, 0xFE90 final,
        // 0xFE91 initial and 0xFE92 medial.
        for (char16_t& shape : row.shapes) shape = letter.isolated++;
        return row;
    }

    constexpr void SetSingleShapes(char16_t first, char16_t last, char16_t caseWord, char16_t shape) {
        for (char16_t character = first; character <= last; ++character, ++shape) {
            rows[character - kFirstCharacter] = {caseWord, {shape, shape, shape, shape}};
        }
    }

    std::array<Row, kLastCharacter - kFirstCharacter + 1> rows{};
};

constexpr Table kTable;

Shape ShapeBetween(bool joinsBefore, bool joinsAfter) {
    if (joinsAfter) return joinsBefore ? Shape::Medial : Shape::Initial;
    return joinsBefore ? Shape::Final : Shape::Isolated;
}

}  // namespace

char16_t PersianChar::GetCase(char16_t character) {
    // Persian digits, from 0x06F0, lie beyond this range and so count as not Arabic.
    const bool isShaped = character >= kFirstCharacter && character <= kLastShapedCharacter;
    return isShaped ? kTable[character].caseWord : kNotArabic;
}

char16_t PersianChar::GetShape(char16_t character, Shape shape) {
    return kTable[character].shapes[static_cast<size_t>(shape)];
}

bool PersianChar::IsNumber(char16_t character) {
    // Signs count too, so that PersianDisplayText() turns "+1.5" back as a whole.
    return std::u16string_view(u"#$%*+-./0123456789").find(character) != std::u16string_view::npos;
}

char16_t PersianChar::Mirrored(char16_t character) {
    constexpr std::u16string_view kPairs = u"()[]<>«»";
    const size_t index = kPairs.find(character);
    // Partners sit at an even index and the next odd one, so flipping the lowest bit swaps them:
    // "(" at 0 gives 1, and "]" at 3 gives 2.
    return index == std::u16string_view::npos ? character : kPairs[index ^ 1];
}

std::u16string PersianChar::Reshape(std::u16string_view text) {
    const auto at = [text](size_t index) { return index < text.size() ? text[index] : u' '; };
    std::u16string shaped;
    char16_t lastNonMark = u' ';
    for (size_t i = 0; i < text.size(); ++i) {
        // A tashkeel does not break a join. In 0x0628 0x064E 0x0628 the last letter finds the
        // first through lastNonMark, and the first looks one place further on, so they become
        // 0xFE91 and 0xFE90 with the mark between them.
        const char16_t before = i == 0 ? u' ' : GetCase(text[i - 1]) == kTashkeel ? lastNonMark : text[i - 1];
        const char16_t after = at(GetCase(at(i + 1)) == kTashkeel ? i + 2 : i + 1);
        const bool joinsBefore = GetCase(before) & kJoinsAfter;
        const char16_t kind = GetCase(text[i]) & kClassMask;

        if (kind == kNotArabic || kind == kNotUsed) {
            shaped += text[i];
        } else if (kind == kLam && (GetCase(at(i + 1)) & kClassMask) == kAlef) {
            // Lam and an alef right after it become one character, so the result can be shorter
            // than the text; ++i uses up the alef. 0x0644 0x0627 gives 0xFEFB, or 0xFEFC after a
            // letter that joins onward.
            shaped += GetShape(text[++i], joinsBefore ? Shape::Medial : Shape::Initial);
        } else {
            const bool joinsAfter = (kind == kRightLeft || kind == kLam) && (GetCase(after) & kJoinsBefore);
            shaped += GetShape(text[i], ShapeBetween(joinsBefore, joinsAfter));
            // After a tashkeel, before is already the letter under it, so a second mark keeps that
            // letter.
            if (kind == kTashkeel || kind == kTanween) lastNonMark = before;
        }
    }
    return shaped;
}

std::u16string PersianChar::ReshapeReversed(std::u16string_view text) {
    // Joins are worked out in typed order, so the text is turned round for Reshape() and then
    // back.
    const std::u16string shaped = Reshape(std::u16string(text.rbegin(), text.rend()));
    return {shaped.rbegin(), shaped.rend()};
}

std::u16string PersianChar::ReshapeWithLatinComma(std::u16string_view text) {
    std::u16string shaped = Reshape(text);
    // The Arabic comma lies below 0x0621, so Reshape() has passed it through and it can still be
    // found here.
    std::ranges::replace(shaped, u'،', u',');
    return shaped;
}

std::string PersianChar::PersianDisplayText(std::string_view text) {
    std::u16string shown = Reshape(platform::ToUtf16(text));
    std::ranges::reverse(shown);
    std::ranges::transform(shown, shown.begin(), Mirrored);
    // The full reversal turned the numbers as well, so 12 now stands as 21 and each run is turned
    // back. When no run is left, run and end both reach the end of the text and the loop stops.
    for (auto run = shown.begin(); run != shown.end();) {
        run = std::find_if(run, shown.end(), IsNumber);
        const auto end = std::find_if_not(run, shown.end(), IsNumber);
        std::reverse(run, end);
        run = end;
    }
    return platform::ToUtf8(shown);
}

}  // namespace zarvo
