// The user-interface layer's own texts, in one place.
#pragma once

inline constexpr const char SFormResourceMissing[] = "Form description %s not found";
inline constexpr const char SFormSyntax[] = "Form description error at line %d: %s";
inline constexpr const char SUnknownComponentClass[] = "Class %s not found";
inline constexpr const char SUnknownProperty[] = "Property %s.%s does not exist";
inline constexpr const char SInvalidPropertyValue[] = "Invalid property value %s.%s";
inline constexpr const char SWindowCreateFailed[] = "Error creating window %s";
inline constexpr const char SCannotShowModal[] = "Cannot make a visible window modal";
inline constexpr const char SScriptLeftFormOpen[] = "Scripted user left form %s open";
inline constexpr const char SUnknownException[] = "Unknown exception";
