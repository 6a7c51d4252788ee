// The program file as Windows reads it: a program of the graphical subsystem
// (no console window), with the icon group and the version block that the
// resource script describes, read back through Windows' own functions. Run
// in the folder of odpornik.exe.
#include <gtest/gtest.h>

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <shellapi.h>

#include <cstdint>
#include <cwchar>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace {

// With its full path: Windows looks for a bare file name in the test's own
// folder first.
const std::wstring ProgramPath = std::filesystem::absolute("odpornik.exe").wstring();
const wchar_t* const ProgramFile = ProgramPath.c_str();

std::vector<unsigned char> FileBytes(const char* path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The project's version as four numbers, from "2.0.0.0".
std::vector<unsigned> VersionParts()
{
    std::vector<unsigned> parts;
    std::string part;
    for (const char c : std::string(ODPORNIK_PROJECT_VERSION) + ".") {
        if (c == '.') {
            parts.push_back(unsigned(std::stoul(part)));
            part.clear();
        } else {
            part += c;
        }
    }
    return parts;
}

class TVersionBlock
{
public:
    TVersionBlock()
    {
        const DWORD size = GetFileVersionInfoSizeW(ProgramFile, nullptr);
        if (size == 0)
            return;
        block.resize(size);
        if (!GetFileVersionInfoW(ProgramFile, 0, size, block.data()))
            block.clear();
    }

    bool Read() const { return !block.empty(); }

    const void* Value(const std::wstring& path, UINT* length = nullptr) const
    {
        void* value = nullptr;
        UINT size = 0;
        if (!VerQueryValueW(block.data(), path.c_str(), &value, &size))
            return nullptr;
        if (length)
            *length = size;
        return value;
    }

    std::wstring Text(const std::wstring& name) const
    {
        UINT length = 0;
        const auto* text =
            static_cast<const wchar_t*>(Value(L"\\StringFileInfo\\040504E2\\" + name, &length));
        if (!text)
            return L"(missing)";
        return std::wstring(text, length > 0 ? length - 1 : 0);
    }

private:
    std::vector<unsigned char> block;
};

} // namespace

TEST(ProgramFile, IsAGraphicalProgramWithoutAConsole)
{
    const std::vector<unsigned char> bytes = FileBytes("odpornik.exe");
    ASSERT_GT(bytes.size(), sizeof(IMAGE_DOS_HEADER));
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(bytes.data());
    ASSERT_EQ(dos->e_magic, IMAGE_DOS_SIGNATURE);
    ASSERT_LT(std::size_t(dos->e_lfanew) + sizeof(IMAGE_NT_HEADERS64), bytes.size());
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS64*>(bytes.data() + dos->e_lfanew);
    ASSERT_EQ(nt->Signature, IMAGE_NT_SIGNATURE);
    EXPECT_EQ(nt->FileHeader.Machine, IMAGE_FILE_MACHINE_AMD64);
    EXPECT_EQ(nt->OptionalHeader.Subsystem, IMAGE_SUBSYSTEM_WINDOWS_GUI);
}

TEST(ProgramFile, VersionBlockCarriesTheProjectVersionInCzech)
{
    const TVersionBlock version;
    ASSERT_TRUE(version.Read()) << "no version block in odpornik.exe";

    const auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(version.Value(L"\\"));
    ASSERT_NE(fixed, nullptr);
    EXPECT_EQ(fixed->dwSignature, 0xFEEF04BDu);
    const std::vector<unsigned> parts = VersionParts();
    ASSERT_EQ(parts.size(), 4u);
    const DWORD high = DWORD(parts[0] << 16 | parts[1]), low = DWORD(parts[2] << 16 | parts[3]);
    EXPECT_EQ(fixed->dwFileVersionMS, high);
    EXPECT_EQ(fixed->dwFileVersionLS, low);
    EXPECT_EQ(fixed->dwProductVersionMS, high);
    EXPECT_EQ(fixed->dwProductVersionLS, low);
    EXPECT_EQ(fixed->dwFileType, DWORD(VFT_APP));

    UINT length = 0;
    const auto* translation =
        static_cast<const std::uint16_t*>(version.Value(L"\\VarFileInfo\\Translation", &length));
    ASSERT_NE(translation, nullptr);
    ASSERT_EQ(length, 4u);
    EXPECT_EQ(translation[0], 0x0405); // Czech
    EXPECT_EQ(translation[1], 1250);   // its code page

    const std::string narrowVersion(ODPORNIK_PROJECT_VERSION);
    const std::wstring projectVersion(narrowVersion.begin(), narrowVersion.end());
    const struct
    {
        const wchar_t* name;
        std::wstring text;
    } texts[] = {
        {L"FileVersion", projectVersion},
        {L"ProductVersion", projectVersion},
        {L"ProductName", L"Odpornik"},
        {L"OriginalFilename", L"odpornik.exe"},
        // The Czech letters as Windows hands them out, in UTF-16.
        {L"Comments", L"Program pro ur\u010Den\u00ED \u010D\u00EDseln\u00E9 hodnoty rezistoru "},
    };
    for (const auto& [name, text] : texts)
        EXPECT_EQ(version.Text(name), text) << "version text " << std::string(name, name + wcslen(name));
}

TEST(ProgramFile, IconGroupHasEachSizeWindowsAsksFor)
{
    const std::unique_ptr<std::remove_pointer_t<HMODULE>, decltype(&FreeLibrary)> module(
        LoadLibraryExW(ProgramFile, nullptr,
                       LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE),
        &FreeLibrary);
    ASSERT_NE(module.get(), nullptr);
    const HRSRC groupInfo = FindResourceW(module.get(), L"MAINICON", MAKEINTRESOURCEW(14));
    ASSERT_NE(groupInfo, nullptr) << "no icon group MAINICON";
    auto* group = static_cast<BYTE*>(LockResource(LoadResource(module.get(), groupInfo)));
    ASSERT_NE(group, nullptr);

    // Windows picks the image of the size it draws from the group; each
    // size must find an image of its own, of that size.
    for (const int size : {16, 32, 48}) {
        const int id = LookupIconIdFromDirectoryEx(group, TRUE, size, size, LR_DEFAULTCOLOR);
        ASSERT_NE(id, 0) << size;
        const HRSRC imageInfo =
            FindResourceW(module.get(), MAKEINTRESOURCEW(id), MAKEINTRESOURCEW(3));
        ASSERT_NE(imageInfo, nullptr) << size;
        const auto* header = static_cast<const BITMAPINFOHEADER*>(
            LockResource(LoadResource(module.get(), imageInfo)));
        ASSERT_NE(header, nullptr) << size;
        EXPECT_EQ(header->biWidth, size);
        EXPECT_EQ(header->biHeight, 2 * size); // the colours and the mask
    }

    // The shell's own count of the program file's icons: the one group.
    EXPECT_EQ(ExtractIconExW(ProgramFile, -1, nullptr, nullptr, 0), 1u);
}
