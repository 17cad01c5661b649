// The protection image in a managed Group Policy object: the product's state in the object, and
// the writer that stores the image and the key block there at every "Apply changes". The object
// is the core library's GPObj; nothing here needs a window.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

enum GpoState : int {
    kGpoNotConfigured = 0,
    kGpoEnabled = 1,
    kGpoDisabled = 2,
};

constexpr wchar_t kGpoImageValue[] = L"QX";
constexpr wchar_t kGpoKeyValue[] = L"QXDATA";

// The calls the console makes on a policy object; on Windows and here the core library's GPObj
// stands behind them (CoreGpoObject), a test may record them.
class GpoObject {
public:
    virtual ~GpoObject() = default;
    virtual BOOL Open(const wchar_t* path, int scope, int flag) = 0;
    virtual BOOL IsNotConfigured() const = 0;
    virtual DWORD GetBinSize(const wchar_t* name, int* enabled) const = 0;
    virtual BOOL SetBin(const void* data, DWORD size, const wchar_t* name, int enabled) = 0;
    // Every value of the object is marked not configured.
    virtual BOOL SetAllNotConfigured(int scope) = 0;
    virtual BOOL Save(int scope) = 0;
};

// The product's state in the object at path: not configured when the object cannot be opened or
// is not configured; else enabled or disabled by the enabled flag of the image (disabled when the
// object holds no image).
int ReadGpoState(GpoObject& object, const wchar_t* path);
int ReadGpoState(const wchar_t* path);

// Compiles the image into memory: true with the image (owned by the caller, freed with
// delete[]) and its size; false when nothing was compiled.
using GpoImageCompiler = std::function<bool(BYTE** image, DWORD* size)>;

// What went wrong with the object, for the message the administrator sees.
enum class GpoFailure {
    None,
    Open,
    Write,
    Save,
};

// Stores the product's state in the object at path. Not configured: every value of the object
// is marked not configured and no image is compiled. Enabled or disabled:
// the image and the enciphered key block are stored with the state's enabled flag. Returns what
// failed, None when the object was saved or when no image was compiled (nothing to write).
GpoFailure WriteImageToGpo(GpoObject& object, const wchar_t* path, int state, const GpoImageCompiler& compile);
GpoFailure WriteImageToGpo(const wchar_t* path, int state, const GpoImageCompiler& compile);
