// A Windows program that runs a program of the machine under it: the stand-in that lets Windows code
// under Wine start this machine's yt-dlp, ffmpeg and ffprobe. Copied as yt-dlp.exe (say), it runs a
// program named yt-dlp beside it (a test's stand-in script), else the one VORN_FORWARD_YT_DLP names, else
// /usr/bin/yt-dlp, with its own arguments, Windows paths among them turned into Unix ones. Wine starts a Unix
// program but neither waits for it nor learns its exit code, so a small shell runs it and writes the code
// into a file this program waits for; the shell also watches this program's Unix process, so when it is ended
// (the engine's stop, a job object closing) the program it runs ends too.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace {

using unix_name_fn = char*(CDECL*)(const wchar_t*);

std::string unix_path(const std::wstring& windows_path) {
    static const auto fn = reinterpret_cast<unix_name_fn>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
    if (!fn)
        return {};
    char* p = fn(windows_path.c_str());
    if (!p)
        return {};
    std::string s(p);
    HeapFree(GetProcessHeap(), 0, p);
    return s;
}

std::string utf8(const std::wstring& w) {
    const int n =
        WideCharToMultiByte(CP_UTF8, 0, w.data(), static_cast<int>(w.size()), nullptr, 0, nullptr, nullptr);
    std::string s(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, w.data(), static_cast<int>(w.size()), s.data(), n, nullptr, nullptr);
    return s;
}

std::wstring wide(const std::string& s) {
    const int n = MultiByteToWideChar(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), nullptr, 0);
    std::wstring w(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), w.data(), n);
    return w;
}

bool drive_path_at(const std::wstring& a, std::size_t i) {
    return a.size() >= i + 3 && iswalpha(a[i]) && a[i + 1] == L':' && (a[i + 2] == L'\\' || a[i + 2] == L'/');
}

// A path rooted on the current drive with Windows' separator in it ("/work/media\a.mp4", as a Unix folder
// compiled into a Windows program and joined there): its full path.
std::wstring rooted_on_drive(const std::wstring& a) {
    if (a.empty() || (a[0] != L'/' && a[0] != L'\\') || (a.size() > 1 && (a[1] == L'/' || a[1] == L'\\')) ||
        a.find(L'\\') == std::wstring::npos)
        return {};
    wchar_t full[4096];
    const DWORD n = GetFullPathNameW(a.c_str(), 4096, full, nullptr);
    return n > 0 && n < 4096 ? std::wstring(full, n) : std::wstring();
}

// An argument that is a Windows path ("C:\x"), or names one after a "key:" prefix ("home:C:\x"), gets the
// Unix path; every other argument stays as it is.
std::string translate(const std::wstring& a) {
    if (const std::wstring full = rooted_on_drive(a); !full.empty())
        if (const std::string p = unix_path(full); !p.empty())
            return p;
    std::size_t at = std::wstring::npos;
    if (drive_path_at(a, 0))
        at = 0;
    else if (const std::size_t colon = a.find(L':');
             colon != std::wstring::npos && colon > 1 && drive_path_at(a, colon + 1))
        at = colon + 1;
    if (at == std::wstring::npos)
        return utf8(a);
    const std::string p = unix_path(a.substr(at));
    return p.empty() ? utf8(a) : utf8(a.substr(0, at)) + p;
}

std::string quoted(const std::string& s) {
    std::string q = "'";
    for (char c : s)
        q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// Windows' command line for one argument (CommandLineToArgvW's rules).
std::wstring cmd_arg(const std::wstring& a) {
    if (!a.empty() && a.find_first_of(L" \t\"") == std::wstring::npos)
        return a;
    std::wstring r = L"\"";
    std::size_t slashes = 0;
    for (wchar_t c : a) {
        if (c == L'\\') {
            ++slashes;
            continue;
        }
        r.append(c == L'"' ? slashes * 2 + 1 : slashes, L'\\');
        slashes = 0;
        r += c;
    }
    r.append(slashes * 2, L'\\');
    return r + L"\"";
}

// A file the Unix program writes, passed on to one of this program's own handles as it grows; removed when
// this program ends.
class Relay {
public:
    Relay(std::wstring file, HANDLE to) : file_(std::move(file)), to_(to) {}
    ~Relay() {
        if (from_ != INVALID_HANDLE_VALUE)
            CloseHandle(from_);
        DeleteFileW(file_.c_str());
    }
    Relay(const Relay&) = delete;
    Relay& operator=(const Relay&) = delete;

    void pass_on() {
        if (from_ == INVALID_HANDLE_VALUE)
            from_ = CreateFileW(file_.c_str(), GENERIC_READ,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                OPEN_EXISTING, 0, nullptr);
        if (from_ == INVALID_HANDLE_VALUE)
            return;
        char buf[65536];
        DWORD got = 0;
        while (ReadFile(from_, buf, sizeof buf, &got, nullptr) && got > 0) {
            for (DWORD sent = 0; sent < got;) {
                DWORD n = 0;
                if (!WriteFile(to_, buf + sent, got - sent, &n, nullptr) || n == 0)
                    return;
                sent += n;
            }
        }
    }

private:
    std::wstring file_;
    HANDLE to_;
    HANDLE from_ = INVALID_HANDLE_VALUE;
};

} // namespace

int wmain(int argc, wchar_t** argv) {
    wchar_t self[MAX_PATH];
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    std::wstring sibling(self);
    if (sibling.size() > 4 && _wcsicmp(sibling.c_str() + sibling.size() - 4, L".exe") == 0)
        sibling.resize(sibling.size() - 4);
    const std::wstring name = sibling.substr(sibling.find_last_of(L"\\/") + 1);
    std::wstring var = L"VORN_FORWARD_";
    for (wchar_t c : name)
        var += iswalnum(c) ? towupper(c) : L'_';
    wchar_t target[4096];
    const DWORD n = GetEnvironmentVariableW(var.c_str(), target, 4096);
    const DWORD sibling_attributes = GetFileAttributesW(sibling.c_str());
    const std::string program =
        sibling_attributes != INVALID_FILE_ATTRIBUTES && !(sibling_attributes & FILE_ATTRIBUTE_DIRECTORY)
            ? unix_path(sibling)
        : n > 0 && n < 4096 ? utf8(target)
                            : "/usr/bin/" + utf8(name);

    wchar_t tmp[MAX_PATH];
    GetTempPathW(MAX_PATH, tmp);
    const std::wstring status =
        std::wstring(tmp) + L"vorn-forward-" + std::to_wstring(GetCurrentProcessId()) + L".rc";
    DeleteFileW(status.c_str());
    const std::string status_unix = unix_path(status);

    // This process as the machine knows it: Wine opens Unix files through drive Z:.
    long self_pid = 0;
    if (FILE* f = _wfopen(L"Z:\\proc\\self\\stat", L"r")) {
        if (std::fscanf(f, "%ld", &self_pid) != 1)
            self_pid = 0;
        std::fclose(f);
    }
    if (self_pid <= 0) {
        std::fprintf(stderr, "forward: not running under Wine\n");
        return 127;
    }

    // A test's script beside this program is run by the shell: a file Wine wrote has no Unix execute bit.
    bool script_beside = false;
    if (sibling_attributes != INVALID_FILE_ATTRIBUTES && !(sibling_attributes & FILE_ATTRIBUTE_DIRECTORY))
        if (FILE* f = _wfopen(sibling.c_str(), L"rb")) {
            char head[2] = {};
            script_beside = std::fread(head, 1, 2, f) == 2 && head[0] == '#' && head[1] == '!';
            std::fclose(f);
        }
    // PYTHONPATH (yt-dlp's plugins) is a Windows list: ';' between entries, each a Windows path. A drive's
    // Unix path runs through the prefix's "dosdevices/c:" link, whose colon would split a Unix list, so
    // the shell resolves each entry first.
    std::string env;
    wchar_t pythonpath[8192];
    const DWORD pn = GetEnvironmentVariableW(L"PYTHONPATH", pythonpath, 8192);
    if (pn > 0 && pn < 8192) {
        std::string list;
        std::wstring rest(pythonpath, pn);
        for (std::size_t at = 0; at <= rest.size();) {
            const std::size_t end = (std::min)(rest.find(L';', at), rest.size());
            if (end > at)
                list += (list.empty() ? "$(realpath -m " : ":$(realpath -m ") +
                        quoted(translate(rest.substr(at, end - at))) + ")";
            at = end + 1;
        }
        env = "PYTHONPATH=\"" + list + "\" ";
    }
    std::string script = env + (script_beside ? "/bin/sh " : "") + quoted(program);
    for (int i = 1; i < argc; ++i)
        script += " " + quoted(translate(argv[i]));
    // The program's output goes into files this program passes on as they grow: a Unix program handed a
    // Windows pipe gets a non-blocking socket, on which a large write fails halfway (a record of video
    // information came through cut short).
    const std::wstring out_file = status + L".out", err_file = status + L".err";
    DeleteFileW(out_file.c_str());
    DeleteFileW(err_file.c_str());
    script += " >" + quoted(status_unix + ".out") + " 2>" + quoted(status_unix + ".err");
    script +=
        " </dev/null & c=$!; (while kill -0 " + std::to_string(self_pid) +
        " 2>/dev/null; do sleep 0.2; done; kill $c 2>/dev/null) & w=$!; wait $c; r=$?; kill $w 2>/dev/null; "
        "echo $r >" +
        quoted(status_unix + ".part") + " && mv " + quoted(status_unix + ".part") + " " + quoted(status_unix);

    STARTUPINFOW si{};
    si.cb = sizeof si;
    si.dwFlags = STARTF_USESTDHANDLES;
    si.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    si.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
    si.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    std::wstring cmd = L"/bin/sh -c " + cmd_arg(wide(script));
    PROCESS_INFORMATION pi{};
    if (!CreateProcessW(nullptr, cmd.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &si, &pi)) {
        std::fprintf(stderr, "forward: could not start %s (error %lu)\n", program.c_str(), GetLastError());
        return 127;
    }
    Relay out{out_file, GetStdHandle(STD_OUTPUT_HANDLE)}, err{err_file, GetStdHandle(STD_ERROR_HANDLE)};
    for (;;) {
        const HANDLE f = CreateFileW(status.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_DELETE,
                                     nullptr, OPEN_EXISTING, 0, nullptr);
        out.pass_on();
        err.pass_on();
        if (f != INVALID_HANDLE_VALUE) {
            char buf[16] = {};
            DWORD got = 0;
            ReadFile(f, buf, sizeof buf - 1, &got, nullptr);
            CloseHandle(f);
            out.pass_on();
            err.pass_on();
            DeleteFileW(status.c_str());
            return std::atoi(buf);
        }
        Sleep(10);
    }
}
