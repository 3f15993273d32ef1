#pragma once

namespace zarvo {

// The shared messages; the text dictionary holds their texts.
enum class TextMessages {
    CannotBeNull,
    NoAtSign,
    MustBeLongerThan3Letters,
    MustBeShorterThan15Letters,
    NotPayingMorgageConsequenses,
    DuplicateUsername,
    WantToSelectMorgageItem,
    GameAlreadyOpen,
    ProgressCannotBeSaved
};

}  // namespace zarvo
