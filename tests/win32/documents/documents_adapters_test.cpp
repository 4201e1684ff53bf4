// The document adapters with the real system: files written through a
// temporary file and ReplaceFileW, names outside Windows-1252 and long
// paths, the rich-text control reading RTF, and the real open and save
// dialogs driven by key input.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "app/app_error.h"
#include "core/documents/paths.h"
#include "win32/documents/encoding.h"
#include "win32/documents/file_dialogs.h"
#include "win32/documents/file_system.h"
#include "win32/documents/rich_text_reader.h"
#include "win32/win32_test_support.h"

namespace celdana::win32 {
namespace {

// A fresh folder under the system's temporary folder, removed with the object.
class TempFolder {
public:
    // GetTempPathW returns the length without the terminator, so the resize trims the buffer to
    // the real path. The process id keeps runs at the same time apart, and the final backslash is
    // part of the path: callers append a file name directly to Utf8().
    explicit TempFolder(const std::wstring& name) {
        std::wstring base(MAX_PATH, L'\0');
        base.resize(GetTempPathW(MAX_PATH, base.data()));
        path_ = base + name + std::to_wstring(GetCurrentProcessId()) + L"\\";
        CreateDirectoryW(path_.c_str(), nullptr);
    }
    ~TempFolder() { Remove(path_); }
    std::string Utf8() const { return WideToUtf8(path_); }
    // Lists subfolders as well as files, in whatever order the system gives them, and returns an
    // empty list if the folder cannot be opened. Tests compare the whole list to prove that no
    // temporary file stayed behind.
    std::vector<std::wstring> Names() const {
        std::vector<std::wstring> names;
        WIN32_FIND_DATAW found;
        HANDLE find = FindFirstFileW(WidePath(Utf8() + "*").c_str(), &found);
        if (find == INVALID_HANDLE_VALUE) return names;
        do {
            const std::wstring name = found.cFileName;
            if (name != L"." && name != L"..") names.push_back(name);
        } while (FindNextFileW(find, &found));
        FindClose(find);
        return names;
    }

private:
    // Works depth first, because RemoveDirectoryW refuses a folder that still has contents. The
    // folder argument must end in a backslash.
    static void Remove(const std::wstring& folder) {
        WIN32_FIND_DATAW found;
        HANDLE find = FindFirstFileW(WidePath(WideToUtf8(folder) + "*").c_str(), &found);
        if (find != INVALID_HANDLE_VALUE) {
            do {
                const std::wstring name = found.cFileName;
                // In a do-while loop, continue still evaluates the condition, so the search moves
                // on to the next entry.
                if (name == L"." || name == L"..") continue;
                const std::wstring full = folder + name;
                // DeleteFileW refuses read-only files, and one of the tests leaves such a file
                // behind.
                SetFileAttributesW(WidePath(WideToUtf8(full)).c_str(), FILE_ATTRIBUTE_NORMAL);
                if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                    Remove(full + L"\\");
                else
                    DeleteFileW(WidePath(WideToUtf8(full)).c_str());
            } while (FindNextFileW(find, &found));
            // The search handle keeps the folder in use, so it is closed before the folder is
            // removed.
            FindClose(find);
        }
        RemoveDirectoryW(WidePath(WideToUtf8(folder)).c_str());
    }
    std::wstring path_;
};

TEST(WinFileSystem, WritesReplaceWholeFilesAndLeaveNoTemporaryBehind) {
    TempFolder folder(L"celdana-fs");
    WinFileSystem files;
    const std::string path = folder.Utf8() + "carta.txt";
    EXPECT_FALSE(files.FileExists(path));
    EXPECT_EQ(files.ReadFile(path), std::nullopt);

    // The explicit length keeps the embedded zero byte; without it the string would stop at "uno".
    // The shorter second text then shows that nothing of the first seven bytes remains: the size
    // is 4.
    files.WriteFile(path, std::string("uno\0dos", 7));  // new file
    files.WriteFile(path, "tres");                      // replaces it
    EXPECT_EQ(files.ReadFile(path), "tres");
    EXPECT_EQ(files.FileSize(path), 4u);
    EXPECT_EQ(files.ReadHead(path, 2), "tr");
    EXPECT_EQ(folder.Names(), std::vector<std::wstring>{L"carta.txt"});
    // Identity ignores letter case in the name, and the next check shows that equal contents do
    // not make two names the same file.
    EXPECT_TRUE(files.SameFile(path, folder.Utf8() + "CARTA.TXT"));
    files.WriteFile(folder.Utf8() + "otra.txt", "tres");
    EXPECT_FALSE(files.SameFile(path, folder.Utf8() + "otra.txt"));
}

TEST(WinFileSystem, AFailedWriteKeepsTheOldFileAndSaysWhy) {
    TempFolder folder(L"celdana-ro");
    WinFileSystem files;
    const std::string path = folder.Utf8() + "fijo.txt";
    files.WriteFile(path, "original");
    ASSERT_TRUE(SetFileAttributesW(WidePath(path).c_str(), FILE_ATTRIBUTE_READONLY));
    try {
        files.WriteFile(path, "nuevo");
        ADD_FAILURE() << "a read-only file was replaced";
    } catch (const AppError& error) {
        EXPECT_NE(std::string(error.what()).find("fijo.txt"), std::string::npos) << error.what();
    }
    EXPECT_EQ(files.ReadFile(path), "original");
    // The exact list also proves that the refused write cleaned up its temporary file.
    EXPECT_EQ(folder.Names(), std::vector<std::wstring>{L"fijo.txt"});
    // A folder that does not exist.
    EXPECT_THROW(files.WriteFile(folder.Utf8() + "no\\hay.txt", "x"), AppError);
}

TEST(WinFileSystem, ALockedFileCannotBeReadButIsReported) {
    TempFolder folder(L"celdana-lock");
    WinFileSystem files;
    const std::string path = folder.Utf8() + "bloqueado.txt";
    files.WriteFile(path, "secreto");
    // Share mode 0 makes each later open fail until this handle is closed. Such a file must raise
    // an error, unlike a missing one, for which ReadFile returns nullopt.
    HANDLE lock = CreateFileW(WidePath(path).c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(lock, INVALID_HANDLE_VALUE);
    EXPECT_THROW(files.ReadFile(path), AppError);
    EXPECT_THROW(files.ReadHead(path, 10), AppError);
    EXPECT_THROW(files.WriteFile(path, "x"), AppError);
    CloseHandle(lock);
    EXPECT_EQ(files.ReadFile(path), "secreto");
}

TEST(WinFileSystem, NamesOutsideWindows1252AndLongPathsWork) {
    TempFolder folder(L"celdana-\x0418\x0432\x0430\x043D-\x03A3");  // Cyrillic and Greek
    WinFileSystem files;
    const std::string greek = folder.Utf8() + "\xCE\xBA\xCE\xB5\xCE\xAF\xCE\xBC\xCE\xB5\xCE\xBD\xCE\xBF.txt";
    files.WriteFile(greek, "hola");
    EXPECT_TRUE(files.FileExists(greek));
    EXPECT_EQ(files.ReadFile(greek), "hola");

    std::string deep = folder.Utf8();
    // Six folders of 50 letters and a backslash add 306 characters, which passes MAX_PATH (260)
    // whatever the temporary folder's length. CreateDirectoryW makes one level per call, so each
    // step creates its own.
    for (int i = 0; i < 6; ++i) {
        deep += std::string(50, static_cast<char>('a' + i)) + "\\";
        ASSERT_TRUE(CreateDirectoryW(WidePath(deep).c_str(), nullptr)) << GetLastError();
    }
    const std::string longPath = deep + "largo.txt";
    ASSERT_GT(longPath.size(), 300u);
    files.WriteFile(longPath, "lejos");
    // The second write finds the file present and so takes the replacing route with a long path as
    // well. The contents are plain bytes, not UTF-8: 0xE1 counts as one, which gives the size of 9
    // below.
    files.WriteFile(longPath, "m\xE1s lejos");
    EXPECT_EQ(files.ReadFile(longPath), "m\xE1s lejos");
    EXPECT_EQ(files.FileSize(longPath), 9u);
}

// Stand-ins for ReplaceFileW and MoveFileExW that fail as the system rarely
// does, set up by each row of the test below.
struct PlacingFailure {
    // The error code FailingReplace reports; it fails whatever this value is.
    DWORD replaceError = 0;
    // What happens to the old file before the replacement reports its failure: it stays, is
    // deleted, or is renamed with ".aparte" added.
    enum { Leave, Remove, MoveAside } oldFile = Leave;
    // When true, the move that should rescue the new text fails too, with access denied.
    bool moveFails = false;
};
// Global because the replacement functions must have the exact system signatures, which leave no
// room for a context argument. Each row sets it before writing.
PlacingFailure placing;

BOOL WINAPI FailingReplace(LPCWSTR target, LPCWSTR, LPCWSTR, DWORD, LPVOID, LPVOID) {
    if (placing.oldFile == PlacingFailure::Remove) DeleteFileW(target);
    if (placing.oldFile == PlacingFailure::MoveAside)
        MoveFileW(target, (std::wstring(target) + L".aparte").c_str());
    // The error is set last, since DeleteFileW and MoveFileW above may overwrite the thread's last
    // error, which the caller goes on to read.
    SetLastError(placing.replaceError);
    return FALSE;
}

BOOL WINAPI MoveOrFail(LPCWSTR from, LPCWSTR to, DWORD flags) {
    if (!placing.moveFails) return MoveFileExW(from, to, flags);
    SetLastError(ERROR_ACCESS_DENIED);
    return FALSE;
}

TEST(WinFileSystem, AReplaceThatFailsHalfWayStillLeavesTheNewTextOnDisk) {
    struct Case {
        PlacingFailure failure;
        const char* expectedFile;  // the document's content afterwards
        bool temporaryKept;        // the new text kept under the temporary name
        bool throws;
        const char* note;
    };
    // The rows cross what became of the old file with whether the fallback move works. In the
    // third, the old file is deleted and the move fails, so "doc.txt" is absent, the write throws,
    // and the sole copy of "nuevo" is the temporary file. In the last, the old file never moved,
    // so it keeps "viejo" and the temporary file goes.
    const Case cases[] = {
        {{ERROR_UNABLE_TO_MOVE_REPLACEMENT, PlacingFailure::Remove, false},
         "nuevo",
         false,
         false,
         "1176: the old file is gone, the new one moves into place"},
        {{ERROR_UNABLE_TO_MOVE_REPLACEMENT_2, PlacingFailure::MoveAside, false},
         "nuevo",
         false,
         false,
         "1177: the old file is aside, the new one moves into place"},
        {{ERROR_UNABLE_TO_MOVE_REPLACEMENT, PlacingFailure::Remove, true},
         nullptr,
         true,
         true,
         "1176 and the move fails too: the new text stays under its temporary name"},
        {{ERROR_ACCESS_DENIED, PlacingFailure::Leave, false},
         "viejo",
         false,
         true,
         "any other failure: the old file as it was, no temporary file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        TempFolder folder(L"celdana-replace");
        const std::string path = folder.Utf8() + "doc.txt";
        // The old text is written with the default system calls, so the failures apply just to the
        // second write.
        WinFileSystem().WriteFile(path, "viejo");
        placing = c.failure;
        WinFileSystem files(FileMoveCalls{&FailingReplace, &MoveOrFail});
        std::string message;
        try {
            files.WriteFile(path, "nuevo");
        } catch (const AppError& error) {
            message = error.what();
        }
        // An empty message stands for "did not throw", so this also requires that an error carries
        // some text.
        EXPECT_EQ(!message.empty(), c.throws) << message;
        if (c.expectedFile)
            EXPECT_EQ(files.ReadFile(path), c.expectedFile);
        else
            EXPECT_FALSE(files.FileExists(path));
        std::vector<std::wstring> temporaries;
        // The ".aparte" file of the second row is in the folder too, but its name lacks this mark
        // and is not counted.
        for (const std::wstring& name : folder.Names())
            if (name.find(L".celdana-tmp") != std::wstring::npos) temporaries.push_back(name);
        // This must be an ASSERT: the next block indexes the first element.
        ASSERT_EQ(temporaries.size(), c.temporaryKept ? 1u : 0u);
        if (c.temporaryKept) {
            const std::string kept = WideToUtf8(temporaries[0]);
            EXPECT_EQ(files.ReadFile(folder.Utf8() + kept), "nuevo");
            // The error has to name the kept file, or the user could not find the text that was
            // saved there.
            EXPECT_NE(message.find(kept), std::string::npos) << message;
        }
    }
}

// What the target holds when the new file is moved over it, and the flags.
std::string heldAtTheMove;
// Like the text above and the counter below, this is global because the system signatures carry no
// context. WatchedMove overwrites it on each call.
DWORD flagsOfTheMove = 0;
int replaceCalls = 0;

// Counts the call and fails, so a write that tried ReplaceFileW would show up in the count.
BOOL WINAPI CountingReplace(LPCWSTR, LPCWSTR, LPCWSTR, DWORD, LPVOID, LPVOID) {
    ++replaceCalls;
    SetLastError(ERROR_ACCESS_DENIED);
    return FALSE;
}

BOOL WINAPI WatchedMove(LPCWSTR from, LPCWSTR to, DWORD flags) {
    // The target is read before the real move, which captures what a crash at that instant would
    // leave on disk. "(nothing)" marks a target already gone, so a delete followed by a rename
    // would fail the test.
    heldAtTheMove = WinFileSystem().ReadFile(WideToUtf8(to)).value_or("(nothing)");
    flagsOfTheMove = flags;
    return MoveFileExW(from, to, flags);
}

TEST(WinFileSystem, AWriteAtOnceLeavesTheOldFileInPlaceUntilOneRenameReplacesIt) {
    TempFolder folder(L"celdana-atonce");
    const std::string path = folder.Utf8() + "Celdana-recuperado-1.txt";
    WinFileSystem().WriteFile(path, "viejo");
    replaceCalls = 0;
    WinFileSystem files(FileMoveCalls{&CountingReplace, &WatchedMove});
    files.WriteFileAtOnce(path, "nuevo");
    EXPECT_EQ(heldAtTheMove, "viejo");  // never a moment without the old copy
    // The mask checks this one flag and leaves the others free. Without it MoveFileExW fails when
    // the target exists.
    EXPECT_EQ(flagsOfTheMove & MOVEFILE_REPLACE_EXISTING, static_cast<DWORD>(MOVEFILE_REPLACE_EXISTING));
    EXPECT_EQ(replaceCalls, 0);
    EXPECT_EQ(files.ReadFile(path), "nuevo");
    EXPECT_EQ(folder.Names().size(), 1u);  // no temporary file left
}

TEST(WinFileSystem, NewFilesFoldersRemovalAndRelativeNames) {
    TempFolder folder(L"celdana-new");
    WinFileSystem files;
    const std::string path = folder.Utf8() + "recuperado.txt";
    // The return value tells whether the file was created; a name already in use gives false, not
    // an exception, and its contents stay.
    EXPECT_TRUE(files.WriteNewFile(path, "primero"));
    EXPECT_FALSE(files.WriteNewFile(path, "segundo"));  // the name is taken: left alone
    EXPECT_EQ(files.ReadFile(path), "primero");
    EXPECT_EQ(folder.Names(), std::vector<std::wstring>{L"recuperado.txt"});
    files.RemoveFile(path);
    files.RemoveFile(path);  // already gone
    EXPECT_FALSE(files.FileExists(path));

    const std::string sub = folder.Utf8() + "Celdana";
    files.CreateFolder(sub);
    files.CreateFolder(sub);  // already there
    EXPECT_TRUE(files.CanWriteIn(sub));
    EXPECT_FALSE(files.CanWriteIn(folder.Utf8() + "no-existe"));
    files.WriteFile(folder.Utf8() + "archivo", "x");
    EXPECT_THROW(files.CreateFolder(folder.Utf8() + "archivo"), AppError);  // a file in its place

    // A name without a folder, as typed at a command prompt.
    wchar_t before[MAX_PATH];
    GetCurrentDirectoryW(MAX_PATH, before);
    // ASSERT, because if the change of folder failed the writes below would land in whatever
    // folder the process was started from. The second write covers replacing through a bare name.
    ASSERT_TRUE(SetCurrentDirectoryW(Utf8ToWide(sub).c_str()));
    files.WriteFile("carta.txt", "hola");
    files.WriteFile("carta.txt", "hola de nuevo");
    // The folder is restored before TempFolder's destructor runs, since Windows will not remove a
    // process's current folder. Reading by full path then confirms where the bare name was
    // written.
    SetCurrentDirectoryW(before);
    EXPECT_EQ(files.ReadFile(sub + "\\carta.txt"), "hola de nuevo");
}

// A hidden rich-text control, as the main window makes it.
class RichEditHost {
public:
    RichEditHost() {
        // Loading the library registers the RICHEDIT50W class, so it must come before the window
        // is created.
        library_ = LoadLibraryW(L"Msftedit.dll");
        edit_ = CreateWindowExW(0, L"RICHEDIT50W", L"", WS_CHILD | ES_MULTILINE, 0, 0, 590, 400,
                                host_.Window(), nullptr, GetModuleHandleW(nullptr), nullptr);
    }
    ~RichEditHost() {
        // The destructor body runs before the members are destroyed, so the control goes while its
        // parent window in host_ still exists.
        if (edit_) DestroyWindow(edit_);
    }
    HWND Edit() const { return edit_; }

private:
    testing::EditHost host_;
    HMODULE library_ = nullptr;
    HWND edit_ = nullptr;
};

TEST(RichEditReader, GivesThePlainTextOfEachDocument) {
    RichEditHost host;
    ASSERT_NE(host.Edit(), nullptr);
    RichEditReader reader(host.Edit());
    struct Case {
        std::string rtf, text;
    };
    // The expected texts show three rules: a final \par adds no line break, a \* group such as the
    // generator is left out, and \'f1 becomes the byte 0xF1. That string is split after \xF1
    // because the following "a" is a hexadecimal digit and would be read as part of the escape.
    const Case cases[] = {
        {"{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Hola\\par mundo\\par}", "Hola\r\nmundo"},
        {"{\\rtf1\\ansi\\ansicpg1252 Espa\\'f1a y \\b negrita\\b0 .\\par}",
         "Espa\xF1"
         "a y negrita."},
        {"{\\rtf1\\ansi {\\*\\generator x;}Tabla\\tab uno\\par\\pard dos}", "Tabla\tuno\r\ndos"},
    };
    for (const Case& c : cases) {  // one after the other: each is parsed as RTF
        SCOPED_TRACE(c.rtf);
        EXPECT_EQ(reader.PlainTextOfRtf(c.rtf), c.text);
    }
}

TEST(RichEditReader, ALargeDocumentIsReadWhole) {
    RichEditHost host;
    RichEditReader reader(host.Edit());
    std::string rtf = "{\\rtf1\\ansi ";
    std::string expected;
    // Builds 46,893 bytes of expected text, so a fixed buffer of 32 KB would cut it short. The
    // space after each \par belongs to the control word and does not appear in the text.
    for (int i = 0; i < 4000; ++i) {
        rtf += "linea " + std::to_string(i) + "\\par ";
        expected += "linea " + std::to_string(i) + "\r\n";
    }
    rtf += "fin}";
    expected += "fin";
    EXPECT_EQ(reader.PlainTextOfRtf(rtf), expected);
}

// The control refuses what it cannot parse; the program then shows the
// error and changes nothing.
TEST(RichEditReader, MalformedRtfIsRefused) {
    RichEditHost host;
    RichEditReader reader(host.Edit());
    // The samples are an unclosed group, nested groups left open, a \bin count far larger than the
    // data after it, and a font table cut off amid control bytes.
    for (const std::string rtf : {"{\\rtf1 sin cerrar", "{\\rtf1\\ansi {{{{{{ x", "{\\rtf1\\bin99999 ab",
                                  "{\\rtf1\\ansi{\\fonttbl{\\f0\\fnil\x01\x02\xFF"}) {
        SCOPED_TRACE(rtf);
        EXPECT_THROW(reader.PlainTextOfRtf(rtf), AppError);
    }
    // And reads the next good document as usual.
    EXPECT_EQ(reader.PlainTextOfRtf("{\\rtf1 bien}"), "bien");
}

// Finds the dialog the program shows, from another thread.
HWND WaitForDialog(const wchar_t* title) {
    // Polls for up to 200 × 50 ms, ten seconds plus the calls themselves. Class #32770 is the
    // system's dialog class, and a null title matches any title. Visibility is required because
    // the window exists before it is shown and ready for keys.
    for (int i = 0; i < 200; ++i) {
        HWND dialog = FindWindowW(L"#32770", title);
        if (dialog && IsWindowVisible(dialog)) return dialog;
        Sleep(50);
    }
    return nullptr;
}

void TypeText(const std::wstring& text) {
    for (wchar_t c : text) {
        INPUT input[2]{};
        for (int i = 0; i < 2; ++i) {
            input[i].type = INPUT_KEYBOARD;
            input[i].ki.wScan = c;
            // KEYEVENTF_UNICODE sends the character itself, so the result does not depend on the
            // keyboard layout. The virtual key stays 0 from the initialiser, and each character
            // needs a press and a release. The input goes to whichever window has the focus.
            input[i].ki.dwFlags = KEYEVENTF_UNICODE | (i ? KEYEVENTF_KEYUP : 0);
        }
        SendInput(2, input, sizeof(INPUT));
        Sleep(10);
    }
}

void PressKey(WORD vk) {
    testing::SendKey(vk, true);
    testing::SendKey(vk, false);
    // Gives the dialog time to act on the key before the next one arrives.
    Sleep(150);
}

TEST(CommonFileDialogs, TheOpenDialogReportsEachSelectionAndReturnsTheTypedName) {
    TempFolder folder(L"celdana-dlg");
    WinFileSystem files;
    files.WriteFile(folder.Utf8() + "a.txt", "a");
    files.WriteFile(folder.Utf8() + "b.txt", "b");
    files.WriteFile(folder.Utf8() + "c.txt", "c");
    testing::EditHost owner;
    testing::FocusOn(owner.Window(), owner.Edit());
    CommonFileDialogs dialogs(owner.Window());

    std::vector<std::string> selections;
    // Written by the helper thread and read after the join; it separates "no dialog appeared" from
    // a wrong result.
    std::atomic<bool> found{false};
    // ShowOpen blocks its caller until the dialog closes, so the user's part runs on another
    // thread, started beforehand.
    std::thread user([&] {
        HWND dialog = WaitForDialog(nullptr);
        found = dialog != nullptr;
        if (!dialog) return;
        Sleep(500);
        // Into the file list, then down through the files.
        HWND list = FindWindowExW(FindWindowExW(dialog, nullptr, L"SHELLDLL_DefView", nullptr), nullptr,
                                  L"SysListView32", nullptr);
        if (list) {
            // Posted so that the dialog's own thread moves the focus; TRUE says that the first
            // argument is the handle of the control to receive it.
            PostMessageW(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(list), TRUE);
            Sleep(300);
            PressKey(VK_HOME);
            PressKey(VK_DOWN);
            PressKey(VK_DOWN);
        }
        // Back to the name box, a name typed and Enter.
        HWND name = GetDlgItem(dialog, 0x047C);  // cmb13, the name box
        PostMessageW(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(name), TRUE);
        Sleep(300);
        TypeText(L"b.txt");
        PressKey(VK_RETURN);
    });
    // The path supplies the starting folder; "x.txt" itself does not exist there. The filter is a
    // list of label and pattern pairs separated by bars.
    auto chosen = dialogs.ShowOpen(folder.Utf8() + "x.txt",
                                   "Archivos de texto (*.TXT)|*.txt|Cualquier archivo (*.*)|*.*",
                                   [&](const std::string& path) { selections.push_back(path); });
    user.join();
    ASSERT_TRUE(found);
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(*chosen, folder.Utf8() + "b.txt");
    // The selection moved through the list.
    ASSERT_GE(selections.size(), 2u);
    // Home and two Downs step over the files, so "b.txt" is expected among the reports whatever
    // the last one was.
    EXPECT_NE(std::find(selections.begin(), selections.end(), folder.Utf8() + "b.txt"), selections.end());
}

TEST(CommonFileDialogs, TheSaveDialogKeepsTheFilterChosenAndCancelReturnsNothing) {
    TempFolder folder(L"celdana-save");
    testing::EditHost owner;
    testing::FocusOn(owner.Window(), owner.Edit());
    CommonFileDialogs dialogs(owner.Window());
    const std::string filter =
        "Archivos de texto (*.TXT)|*.txt|Texto MS-DOS (*.txt)|*.txt|Archivo binario (*.*)|*.*|Texto UTF-8 "
        "(*.txt)|*.txt";

    std::thread user([&] {
        HWND dialog = WaitForDialog(nullptr);
        if (!dialog) return;
        Sleep(500);
        // Down twice in the filter list (cmb1): from the second to the fourth.
        HWND types = GetDlgItem(dialog, 0x0470);
        PostMessageW(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(types), TRUE);
        Sleep(300);
        PressKey(VK_DOWN);
        PressKey(VK_DOWN);
        HWND name = GetDlgItem(dialog, 0x047C);
        PostMessageW(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(name), TRUE);
        Sleep(300);
        TypeText(L"nuevo");
        PressKey(VK_RETURN);
    });
    // Filters count from 1 and the index is passed in and out: starting at 2, two Downs make it 4.
    // The typed name has no extension, and none is added to the result.
    int index = 2;
    auto chosen = dialogs.ShowSave(folder.Utf8() + "texto.txt", filter, index);
    user.join();
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(ExtractFileName(*chosen), "nuevo");
    EXPECT_EQ(index, 4);

    std::thread cancel([&] {
        HWND dialog = WaitForDialog(nullptr);
        if (dialog) PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
    });
    // Set to a valid filter beforehand so the last check can show that cancelling leaves the
    // caller's index alone.
    int kept = 4;
    EXPECT_EQ(dialogs.ShowSave(folder.Utf8() + "texto.txt", filter, kept), std::nullopt);
    cancel.join();
    EXPECT_EQ(kept, 4);
}

}  // namespace
}  // namespace celdana::win32
