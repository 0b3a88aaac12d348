// The user-interface layer's own texts, in one place.
#pragma once

inline constexpr const char SFormResourceMissing[] = "Form description %s not found";
inline constexpr const char SBitmapResourceMissing[] = "Bitmap %s not found";
inline constexpr const char SWindowCreateFailed[] = "Error creating window %s";
inline constexpr const char SCannotShowModal[] = "Cannot make a visible window modal";
inline constexpr const char SScriptLeftFormOpen[] = "Scripted user left form %s open";
inline constexpr const char SUnknownException[] = "Unknown exception";

// Faults of form descriptions: the form, the line, and where ("control" or "control.property"),
// then what is wrong there.
inline constexpr const char SFormDescFault[] = "Form %s, line %d, %s: %s";
inline constexpr const char SFaultObjectExpected[] = "object expected";
inline constexpr const char SFaultNameExpected[] = "name expected";
inline constexpr const char SFaultCharExpected[] = "'%c' expected";
inline constexpr const char SFaultValueExpected[] = "value expected";
inline constexpr const char SFaultNumberExpected[] = "number expected";
inline constexpr const char SFaultUnterminatedText[] = "unterminated text";
inline constexpr const char SFaultTextAfterEnd[] = "text after the last end";
inline constexpr const char SFaultUnknownClass[] = "class %s not found";
inline constexpr const char SFaultDuplicateName[] = "a second component of this name";
inline constexpr const char SFaultUnknownProperty[] = "no such property";
inline constexpr const char SFaultInvalidValue[] = "invalid value %s";
inline constexpr const char SFaultNumberRange[] = "number %s out of range";
inline constexpr const char SFaultNoComponent[] = "no component %s of the kind this property takes";
inline constexpr const char SFaultHandlerMissing[] = "handler %s is not in the form's table";
inline constexpr const char SFaultHandlerKind[] = "handler %s does not fit this event";
inline constexpr const char SFaultFieldClass[] = "class %s does not fit the form's field";
// A field of a form class whose control the description lacks.
inline constexpr const char SFormFieldMissing[] = "Form %s has no control %s for its field";
