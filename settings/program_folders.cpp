#include "settings/program_folders.h"

#include <optional>
#include <string_view>

#include "platform/file_system.h"
#include "settings/settings.h"

namespace {

// "Naming Files, Paths, and Namespaces" (Maximum Path Length Limitation): without the long-path
// option a file's path holds at most MAX_PATH - 1 = 259 characters, and "CreateDirectoryW
// function" allows a folder 248. The program's paths are counted in bytes, two for a Japanese
// character that is one for Windows, so a path within these bytes is within them for Windows too.
constexpr size_t kMaxPathBytes = 259;

// The longest path the program makes under the record folder: a month file's backup, while it is
// written beside its place. Its folder, data\YYYYMM, is within the folder limit whenever it fits.
constexpr std::string_view kLongestRecordFile = "\\data\\YYYYMM.tsv.001.bak.tmp";
// The INI is replaced through a temporary file beside it.
constexpr std::string_view kTemporarySuffix = ".tmp";

// The one prefix with a "?" of its own: "\\?\" asks Windows to take the path as it is written.
constexpr std::string_view kVerbatimPrefix = "\\\\?\\";

// True when code page 932 writes the folder: its bytes form characters, and it holds no "?",
// which no Windows file name contains and which is what a character lost on the way became. (No
// second byte of a double-byte character is 0x3F, so a plain search finds only real ones.)
bool IsNamedFolder(std::string_view folder)
{
    const std::string_view rest = folder.substr(0, kVerbatimPrefix.size()) == kVerbatimPrefix
                                      ? folder.substr(kVerbatimPrefix.size())
                                      : folder;
    return rest.find('?') == std::string_view::npos && CanNamePath(std::string(folder));
}

bool FitsRecordFiles(const std::string& folder)
{
    return folder.size() + kLongestRecordFile.size() <= kMaxPathBytes;
}

}  // namespace

FolderCheck CheckProgramFolders(const std::string& executablePath, const CProfileStore& profile)
{
    if (executablePath.empty())
        return FolderCheck::ExecutableFolderUnnamed;
    if (MakeProfilePath(executablePath).size() + kTemporarySuffix.size() > kMaxPathBytes)
        return FolderCheck::ExecutableFolderTooLong;
    const std::optional<std::string> stored = ReadStoredRecordPath(profile);
    if (!stored)
        return FolderCheck::Usable;
    if (stored->empty())
        return FitsRecordFiles(GetExecutableFolder(executablePath)) ? FolderCheck::Usable
                                                                    : FolderCheck::ExecutableFolderTooLong;
    if (!IsNamedFolder(*stored))
        return FolderCheck::RecordFolderUnnamed;
    return FitsRecordFiles(*stored) ? FolderCheck::Usable : FolderCheck::RecordFolderTooLong;
}
