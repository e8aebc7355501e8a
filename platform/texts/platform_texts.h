#pragma once
// The texts of the platform that a player reads: the system menu, the standard buttons, the
// colour dialog, the help window and the help engine's messages, the DOS error texts, the
// standard error box and the command line's answers. Placeholders {1}..{9} are filled by
// platform::fill.

#include "platform/base/text_table.h"

#include <string_view>

namespace platform::texts {

enum class Text : unsigned char {
    // Buttons of message boxes and dialogs; the bitmap button kind Cancel's own caption.
    Ok,
    Ja,
    Nein,
    Cancel,
    CancelKind,
    // A window's system menu.
    Restore,
    Move,
    Size,
    Minimise,
    Maximise,
    Close,
    CloseShortcut,
    // The colour dialog.
    ColourTitle,
    BasicColours,
    CustomColours,
    DefineColours,
    ColourAndSolid,
    Hue,
    Saturation,
    Luminance,
    Red,
    Green,
    Blue,
    AddColour,
    // The help window and its search.
    HelpTitle,
    HelpContents,
    HelpSearch,
    HelpBack,
    HelpClose,
    HelpPage,
    SearchTitle,
    SearchPrompt,
    SearchAllKeywords,
    SearchFor,
    SearchFoundNothing,
    // The help engine's messages.
    HelpEngineTitle,
    HelpFileUnreadable,
    HelpFileInvalid,
    HelpTopicMissing,
    // The DOS error texts, and the one for a code without a text of its own.
    DosInvalidFunction,
    DosFileNotFound,
    DosPathNotFound,
    DosTooManyOpenFiles,
    DosAccessDenied,
    DosInvalidHandle,
    DosNotEnoughMemory,
    DosInvalidAccessCode,
    DosInvalidDrive,
    DosNotSameDevice,
    DosNoMoreFiles,
    DosWriteProtected,
    DosDriveNotReady,
    DosReadFault,
    DosDiskReadError,
    DosDiskWriteError,
    DosFileNotOpen,
    DosOtherError,
    // The standard error box, and what the form library refuses.
    UnknownError,
    VisibleWindowModal,
    // The command line, and the start without a screen.
    Usage,
    Options,
    HelpOption,
    VersionOption,
    Licence,
    UnknownArgument,
    MoreWithHelp,
    NoScreen,
    Count
};

extern const TextTable<Text> table;

// The text in the language chosen.
inline std::string_view get(Text t) {
    return table[t];
}

} // namespace platform::texts
