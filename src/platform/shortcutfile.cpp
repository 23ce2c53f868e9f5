/*
 * Reads and writes Windows .lnk files through the shell's ShellLink COM object. Each call sets up
 * COM for its thread with ComScope, creates the object and reaches its IPersistFile side to load
 * or save the file. Reference releases both interfaces when the call ends. Paths go out with
 * native separators and come back with '/'.
 */
#include "shortcutfile.h"

#include <QDir>

#include <objbase.h>
#include <shlobj.h>
#include <windows.h>

namespace ShortcutFile {

namespace {

// COM for the calls on this thread; a thread where it already runs keeps it as it is.
class ComScope final
{
public:
    ComScope()
        : m_result(::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))
    {}
    ~ComScope()
    {
        if (SUCCEEDED(m_result))
            ::CoUninitialize();
    }
    ComScope(const ComScope &) = delete;
    ComScope &operator=(const ComScope &) = delete;

private:
    HRESULT m_result;
};

// Holds one reference to an interface and lets it go at the end.
template<typename Interface>
class Reference final
{
public:
    Reference() = default;
    ~Reference()
    {
        if (m_interface)
            m_interface->Release();
    }
    Reference(const Reference &) = delete;
    Reference &operator=(const Reference &) = delete;

    Interface *operator->() const { return m_interface; }
    // Only for an empty Reference: the creating or QueryInterface call writes the new interface
    // over the pointer.
    void **out() { return reinterpret_cast<void **>(&m_interface); }

private:
    Interface *m_interface = nullptr;
};

std::wstring native(const QString &path)
{
    return QDir::toNativeSeparators(path).toStdWString();
}

QString fromBuffer(const wchar_t *buffer)
{
    return QDir::fromNativeSeparators(QString::fromWCharArray(buffer));
}

// The length, in wide characters, passed to every Get call along with the buffer.
constexpr int BufferLength = 32768;

} // namespace

std::optional<Shortcut> read(const QString &linkPath)
{
    const ComScope com;
    Reference<IShellLinkW> link;
    Reference<IPersistFile> file;
    if (FAILED(::CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                  link.out())) ||
        FAILED(link->QueryInterface(IID_IPersistFile, file.out())) ||
        FAILED(file->Load(native(linkPath).c_str(), STGM_READ)))
        return std::nullopt;
    std::wstring buffer(BufferLength, L'\0');
    Shortcut shortcut;
    // SLGP_RAWPATH gives the target as stored, without expanding environment variables. Failing to
    // get the target fails the whole read, while a working folder or icon that cannot be read is
    // left empty.
    if (FAILED(link->GetPath(buffer.data(), BufferLength, nullptr, SLGP_RAWPATH)))
        return std::nullopt;
    shortcut.target = fromBuffer(buffer.c_str());
    // Refilled with zeros, so a call that writes nothing leaves an empty string rather than the
    // previous value.
    buffer.assign(BufferLength, L'\0');
    if (SUCCEEDED(link->GetWorkingDirectory(buffer.data(), BufferLength)))
        shortcut.workingFolder = fromBuffer(buffer.c_str());
    buffer.assign(BufferLength, L'\0');
    int index = 0;
    // An icon at any index other than 0 is left out, since Shortcut only holds a file whose first
    // icon is the picture.
    if (SUCCEEDED(link->GetIconLocation(buffer.data(), BufferLength, &index)) && index == 0)
        shortcut.iconFile = fromBuffer(buffer.c_str());
    return shortcut;
}

bool write(const QString &linkPath, const Shortcut &shortcut)
{
    const ComScope com;
    Reference<IShellLinkW> link;
    Reference<IPersistFile> file;
    // The steps run in order and stop at the first failure, so nothing is saved unless every field
    // was set.
    return SUCCEEDED(::CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER,
                                        IID_IShellLinkW, link.out())) &&
           SUCCEEDED(link->SetPath(native(shortcut.target).c_str())) &&
           SUCCEEDED(link->SetWorkingDirectory(native(shortcut.workingFolder).c_str())) &&
           SUCCEEDED(link->SetIconLocation(native(shortcut.iconFile).c_str(), 0)) &&
           SUCCEEDED(link->QueryInterface(IID_IPersistFile, file.out())) &&
           SUCCEEDED(file->Save(native(linkPath).c_str(), TRUE));
}

} // namespace ShortcutFile
