#include "res/Resources.h"

#include "res/ProductVersion.h"
#include "toolkit/Codes.h"

namespace {

constexpr DWORD g_nFileFlagsMaskAll = 0x3F;
constexpr DWORD g_nFileOSWindows32 = 4;
constexpr DWORD g_nFileTypeApplication = 1;

// US English, code page 1200 (UTF-16).
constexpr unsigned short g_nLanguageUsEnglish = 0x0409;
constexpr unsigned short g_nCodePageUnicode = 1200;

constexpr VersionString g_versionStrings[] = {
    {"CompanyName", ""},
    {"FileDescription", "Vornu Application"},
    {"FileVersion", g_pszVersionRecordText},
    {"InternalName", "Vornu"},
    {"LegalTrademarks", ""},
    {"OriginalFilename", "Vornu.EXE"},
    {"ProductName", "Vornu Application"},
    {"ProductVersion", g_pszVersionRecordText},
};

} // namespace

constinit const VersionResource g_versionInfo{
    .id = VS_VERSION_INFO,
    .fileVersion = {g_nVersionMajor, g_nVersionMinor, g_nVersionPatch, g_nVersionTweak},
    .productVersion = {g_nVersionMajor, g_nVersionMinor, g_nVersionPatch, g_nVersionTweak},
    .fileFlagsMask = g_nFileFlagsMaskAll,
    .fileFlags = 0,
    .fileOS = g_nFileOSWindows32,
    .fileType = g_nFileTypeApplication,
    .fileSubtype = 0,
    .fileDate = 0,
    // The block's name is the language and code page in hex.
    .stringBlock = "040904B0",
    .strings = g_versionStrings,
    .translationLanguage = g_nLanguageUsEnglish,
    .translationCodePage = g_nCodePageUnicode,
};
