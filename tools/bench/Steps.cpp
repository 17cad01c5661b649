#include "tools/bench/Steps.h"

#include "app/doc/FileReplace.h"
#include "platform/core/Msxml6.h"
#include "platform/core/TreeFile.h"
#include "platform/core/XmlTree.h"
#include "tools/bench/Configuration.h"
#include "tools/bench/Memory.h"

#include <windows.h>
#include <msxml2.h>
#include <oleauto.h>

namespace qxbench {

namespace {

using qx::core::msxml6::kClsidDomDocument60;
using qx::core::msxml6::kIidDomDocument2;

class Timer {
public:
    Timer() { ::QueryPerformanceCounter(&start_); }
    double Seconds() const {
        LARGE_INTEGER now, frequency;
        ::QueryPerformanceCounter(&now);
        ::QueryPerformanceFrequency(&frequency);
        return static_cast<double>(now.QuadPart - start_.QuadPart) / frequency.QuadPart;
    }

private:
    LARGE_INTEGER start_;
};


// The case's file parsed from its bytes, with the settings the tree file's reader gives the
// parser; null when it failed.
IXMLDOMDocument2* Parse(const std::wstring& path) {
    const HANDLE file = ::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                      FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return nullptr;
    LARGE_INTEGER size{};
    SAFEARRAY* bytes = ::GetFileSizeEx(file, &size) && size.QuadPart > 0
                           ? ::SafeArrayCreateVector(VT_UI1, 0, static_cast<ULONG>(size.QuadPart))
                           : nullptr;
    bool read = false;
    if (bytes) {
        void* data = nullptr;
        DWORD done = 0;
        read = SUCCEEDED(::SafeArrayAccessData(bytes, &data)) &&
               ::ReadFile(file, data, static_cast<DWORD>(size.QuadPart), &done, nullptr) &&
               done == static_cast<DWORD>(size.QuadPart);
        ::SafeArrayUnaccessData(bytes);
    }
    ::CloseHandle(file);
    VARIANT source;
    ::VariantInit(&source);
    source.vt = VT_ARRAY | VT_UI1;
    source.parray = bytes;
    IXMLDOMDocument2* doc = nullptr;
    if (read && SUCCEEDED(::CoCreateInstance(kClsidDomDocument60, nullptr, CLSCTX_INPROC_SERVER, kIidDomDocument2,
                                             reinterpret_cast<void**>(&doc)))) {
        doc->put_async(VARIANT_FALSE);
        doc->put_validateOnParse(VARIANT_FALSE);
        doc->put_resolveExternals(VARIANT_FALSE);
        doc->put_preserveWhiteSpace(VARIANT_TRUE);
        BSTR prohibitDtd = ::SysAllocString(L"ProhibitDTD");
        VARIANT yes;
        ::VariantInit(&yes);
        yes.vt = VT_BOOL;
        yes.boolVal = VARIANT_TRUE;
        doc->setProperty(prohibitDtd, yes);
        ::SysFreeString(prohibitDtd);
        VARIANT_BOOL loaded = VARIANT_FALSE;
        if (FAILED(doc->load(source, &loaded)) || loaded != VARIANT_TRUE) {
            doc->Release();
            doc = nullptr;
        }
    }
    ::VariantClear(&source);
    return doc;
}

} // namespace

double SaveTreeFile(const Case& c) {
    XmlTree tree;
    BuildConfiguration(tree, c.items);
    Timer timer;
    if (!WriteTreeToFile(&tree, c.scratch.c_str(), 2))
        return -1;
    return timer.Seconds();
}

double LoadTreeFile(const Case& c) {
    XmlTree tree;
    Timer timer;
    if (!ReadTreeFromFile(&tree, c.file.c_str()))
        return -1;
    return timer.Seconds();
}

double BytesParse(const Case& c) {
    Timer timer;
    IXMLDOMDocument2* doc = Parse(c.file);
    const double seconds = timer.Seconds();
    if (!doc)
        return -1;
    doc->Release();
    return seconds;
}

size_t BareDomMemory(const Case& c) {
    const size_t before = WorkingSet();
    IXMLDOMDocument2* doc = Parse(c.file);
    if (!doc)
        return 0;
    const size_t after = WorkingSet();
    doc->Release();
    return after > before ? after - before : 0;
}

double BareSave(const Case& c) {
    IXMLDOMDocument2* doc = Parse(c.file);
    if (!doc)
        return -1;
    VARIANT destination;
    ::VariantInit(&destination);
    destination.vt = VT_BSTR;
    destination.bstrVal = ::SysAllocString(c.scratch.c_str());
    Timer timer;
    const HRESULT hr = doc->save(destination);
    const double seconds = timer.Seconds();
    ::VariantClear(&destination);
    doc->Release();
    return SUCCEEDED(hr) ? seconds : -1;
}

double BareKeptSave(const Case& c) {
    IXMLDOMDocument2* doc = Parse(c.file);
    if (!doc)
        return -1;
    Timer timer;
    const bool saved = ReplaceFileKeepingPrev(c.scratch, c.scratch + L"-prev", [doc](const wchar_t* path) {
        VARIANT destination;
        ::VariantInit(&destination);
        destination.vt = VT_BSTR;
        destination.bstrVal = ::SysAllocString(path);
        const HRESULT hr = doc->save(destination);
        ::VariantClear(&destination);
        return SUCCEEDED(hr);
    });
    const double seconds = timer.Seconds();
    doc->Release();
    return saved ? seconds : -1;
}

} // namespace qxbench
