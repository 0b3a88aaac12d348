// The user-interface layer's own texts, in one place. A message is one whole format string,
// filled with Format().
#pragma once
#include <windows.h>

namespace UiText {
// Forms and windows
inline constexpr const char FormResourceMissing[] = "Form description %s not found";
inline constexpr const char BitmapResourceMissing[] = "Bitmap %s not found";
inline constexpr const char WindowCreateFailed[] = "Error creating window %s";
inline constexpr const char CannotShowModal[] = "Cannot make a visible window modal";
inline constexpr const char ScriptLeftFormOpen[] = "Scripted user left form %s open";
// A timer whose timing thread the system refused: the timer's name
inline constexpr const char TimerThreadFailed[] = "Cannot start timer %s";
inline constexpr const char UnknownException[] = "Unknown exception";

// Message dialog titles
inline constexpr const char MsgDlgWarning[] = "Warning";
inline constexpr const char MsgDlgError[] = "Error";
inline constexpr const char MsgDlgInformation[] = "Information";
inline constexpr const char MsgDlgConfirm[] = "Confirm";

// Shortcuts as menus show them and descriptions write them: modifiers, function keys, key names
inline constexpr const char ShortCutShift[] = "Shift+";
inline constexpr const char ShortCutCtrl[] = "Ctrl+";
inline constexpr const char ShortCutAlt[] = "Alt+";
inline constexpr const char ShortCutFunctionKey[] = "F%d";
struct TKeyName {
  const char* name;
  unsigned key;
};
inline constexpr TKeyName KeyNames[] = {
    {"BkSp", VK_BACK}, {"Tab", VK_TAB},     {"Enter", VK_RETURN}, {"Esc", VK_ESCAPE},
    {"Space", VK_SPACE}, {"PgUp", VK_PRIOR}, {"PgDn", VK_NEXT},   {"End", VK_END},
    {"Home", VK_HOME},  {"Left", VK_LEFT},  {"Up", VK_UP},       {"Right", VK_RIGHT},
    {"Down", VK_DOWN},  {"Ins", VK_INSERT}, {"Del", VK_DELETE},
};

// The drive box's row of a drive with a volume label: the drive, the label ("c: [SYSTEM]")
inline constexpr const char DriveWithLabel[] = "%s [%s]";

// Pictures
inline constexpr const char JPEGError[] = "JPEG error #%d";  // the decoder's message number
inline constexpr const char InvalidBitmap[] = "Bitmap image is not valid";
inline constexpr const char InvalidIcon[] = "Icon image is not valid";
inline constexpr const char InvalidMetafile[] = "Metafile is not valid";
inline constexpr const char UnknownExtension[] = "Unknown picture file extension (.%s)";
inline constexpr const char PictureOutOfMemory[] = "Out of memory while creating bitmap";

// Faults of form descriptions: the form, the line, and where ("control" or "control.property"),
// then what is wrong there.
inline constexpr const char FormDescFault[] = "Form %s, line %d, %s: %s";
inline constexpr const char FaultObjectExpected[] = "object expected";
inline constexpr const char FaultNameExpected[] = "name expected";
inline constexpr const char FaultCharExpected[] = "'%c' expected";
inline constexpr const char FaultValueExpected[] = "value expected";
inline constexpr const char FaultNumberExpected[] = "number expected";
inline constexpr const char FaultUnterminatedText[] = "unterminated text";
inline constexpr const char FaultTextAfterEnd[] = "text after the last end";
inline constexpr const char FaultUnknownClass[] = "class %s not found";
inline constexpr const char FaultDuplicateName[] = "a second component of this name";
inline constexpr const char FaultUnknownProperty[] = "no such property";
inline constexpr const char FaultInvalidValue[] = "invalid value %s";
inline constexpr const char FaultNumberRange[] = "number %s out of range";
inline constexpr const char FaultNoComponent[] = "no component %s of the kind this property takes";
inline constexpr const char FaultHandlerMissing[] = "handler %s is not in the form's table";
inline constexpr const char FaultHandlerKind[] = "handler %s does not fit this event";
inline constexpr const char FaultFieldClass[] = "class %s does not fit the form's field";
// A field of a form class whose component the description lacks: the form, the field
inline constexpr const char FormFieldMissing[] = "Form %s has no control %s for its field";
}  // namespace UiText
