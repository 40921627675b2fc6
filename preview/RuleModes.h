#pragma once

// The choices of the space and case rules as the window maps them from its controls.

// Off: the rule takes no part (its text functions then give an empty text).
// Reduce: every run of blanks becomes one blank. Remove: every blank goes.
enum class SpaceMode { Off, Reduce, Remove };

// The case combo's choices in its order. NotChosen (nothing selected yet) and NoChange both leave
// the name as it is, but only NoChange keeps "&Ok" disabled without a template.
enum class CaseMode {
    NotChosen = -1,
    NoChange,
    LowerBase,
    LowerExtension,
    LowerAll,
    UpperBase,
    UpperExtension,
    UpperAll,
    CapitalizeWords,
};
