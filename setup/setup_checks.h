// What a setup description may name: files and folders that stay inside the folders they are
// written in, and registry keys below their root. The installation would fail on anything else
// after it had copied files, or would write and log outside the user's folders, so every
// section is checked when it is read and again, with the user's choices, before installing.
#pragma once
#include <string>
#include <vector>
#include "setup_info.h"

class TInstallOption;

// One file or folder name: not empty, at most 255 characters, no "\", "/", ":", "*", "?", '"',
// "<", ">", "|" or control character, not made of dots and blanks only (the system reads "."
// and ".." as this folder and its parent, and drops trailing dots and blanks), and no reserved
// device name (CON, PRN, AUX, NUL, COM1 to COM9, LPT1 to LPT9, CONIN$, CONOUT$), with or without
// an extension.
bool IsPlainFileName(const std::string& Name);
// A path shorter than MAX_PATH whose every segment after its root ("C:", "\\server", "\") is a
// plain name; "/" separates segments as "\" does.
bool IsContainedPath(const std::string& Path);
// A registry key path (with or without its leading "\") that names a key below its root and
// that the registry calls accept: segments of at most 255 characters, at most MAX_PATH in all.
bool IsKeyBelowRoot(const std::string& Key);

// The choices the wizard starts with: the description's folders, expanded in its order.
void DefaultChoices(const TSetupInformation& Info, TInstallOption& Choice);

// Each raises the section's EInvalidIni when an entry names something the installation with
// Choice would refuse late or write outside its folders.
void CheckGeneral(const TSetupInformation& Info, TInstallOption& Choice);
void CheckFiles(const std::vector<TProgramItem>& Files, TInstallOption& Choice);
void CheckIcons(const std::vector<TIconItem>& Icons, TInstallOption& Choice);
void CheckDirectories(const std::vector<std::string>& Directories, TInstallOption& Choice);
void CheckRegistry(const std::vector<TRegistryItem>& Items);
// All sections, in the order they are read.
void CheckDescription(const TSetupInformation& Info, TInstallOption& Choice);
