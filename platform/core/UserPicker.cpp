#include "platform/core/UserPicker.h"

#include "platform/prompt/Prompt.h"

#include <atomic>
#include <string>
#include <vector>

namespace {

UINT SelectionFormat() {
    static const UINT format = ::RegisterClipboardFormatW(CFSTR_DSOP_DS_SELECTION_LIST);
    return format;
}

struct Picked {
    std::wstring cls, path, name;
};

// A selection made without the system picker (a test's answer), in the picker's own form.
class PickedObjects : public IDataObject {
public:
    explicit PickedObjects(std::vector<Picked> objects) : objects_(std::move(objects)) {}
    virtual ~PickedObjects() = default;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
        if (!out)
            return E_POINTER;
        if (iid == IID_IUnknown || iid == IID_IDataObject) {
            *out = static_cast<IDataObject*>(this);
            AddRef();
            return S_OK;
        }
        *out = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++refs_; }
    ULONG STDMETHODCALLTYPE Release() override {
        const ULONG left = --refs_;
        if (!left)
            delete this;
        return left;
    }

    HRESULT STDMETHODCALLTYPE GetData(FORMATETC* format, STGMEDIUM* medium) override {
        if (!format || !medium)
            return E_POINTER;
        if (format->cfFormat != SelectionFormat() || !(format->tymed & TYMED_HGLOBAL))
            return DV_E_FORMATETC;
        HGLOBAL block = Build();
        if (!block)
            return E_OUTOFMEMORY;
        medium->tymed = TYMED_HGLOBAL;
        medium->hGlobal = block;
        medium->pUnkForRelease = nullptr;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetDataHere(FORMATETC*, STGMEDIUM*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE QueryGetData(FORMATETC* format) override {
        return format && format->cfFormat == SelectionFormat() ? S_OK : DV_E_FORMATETC;
    }
    HRESULT STDMETHODCALLTYPE GetCanonicalFormatEtc(FORMATETC*, FORMATETC* out) override {
        if (out)
            out->ptd = nullptr;
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE SetData(FORMATETC*, STGMEDIUM*, BOOL) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE EnumFormatEtc(DWORD, IEnumFORMATETC**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD*) override {
        return OLE_E_ADVISENOTSUPPORTED;
    }
    HRESULT STDMETHODCALLTYPE DUnadvise(DWORD) override { return OLE_E_ADVISENOTSUPPORTED; }
    HRESULT STDMETHODCALLTYPE EnumDAdvise(IEnumSTATDATA**) override { return OLE_E_ADVISENOTSUPPORTED; }

private:
    // One fixed block: the list, then the texts its records point to.
    HGLOBAL Build() const {
        const size_t count = objects_.size();
        size_t head = sizeof(DS_SELECTION_LIST) + (count ? count - 1 : 0) * sizeof(DS_SELECTION);
        size_t chars = 0;
        for (const Picked& p : objects_)
            chars += p.cls.size() + p.path.size() + p.name.size() + 3;
        HGLOBAL block = ::GlobalAlloc(GMEM_FIXED | GMEM_ZEROINIT, head + chars * sizeof(wchar_t));
        if (!block)
            return nullptr;
        auto* list = static_cast<DS_SELECTION_LIST*>(::GlobalLock(block));
        list->cItems = static_cast<ULONG>(count);
        auto* text = reinterpret_cast<wchar_t*>(reinterpret_cast<BYTE*>(list) + head);
        auto put = [&text](const std::wstring& s) {
            wchar_t* start = text;
            wmemcpy(text, s.c_str(), s.size() + 1);
            text += s.size() + 1;
            return start;
        };
        for (size_t i = 0; i < count; ++i) {
            DS_SELECTION& s = list->aDsSelection[i];
            s.pwzClass = put(objects_[i].cls);
            s.pwzADsPath = put(objects_[i].path);
            s.pwzName = put(objects_[i].name);
            s.flScopeType = DSOP_SCOPE_TYPE_TARGET_COMPUTER;
        }
        ::GlobalUnlock(block);
        return block;
    }

    std::vector<Picked> objects_;
    std::atomic<ULONG> refs_{1};
};

std::vector<Picked> ParseAnswer(const std::wstring& text) {
    std::vector<Picked> objects;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find(L'\n', start);
        if (end == std::wstring::npos)
            end = text.size();
        const std::wstring line = text.substr(start, end - start);
        start = end + 1;
        const size_t a = line.find(L'|');
        const size_t b = a == std::wstring::npos ? std::wstring::npos : line.find(L'|', a + 1);
        if (b == std::wstring::npos)
            continue;
        objects.push_back({line.substr(0, a), line.substr(a + 1, b - a - 1), line.substr(b + 1)});
    }
    return objects;
}

bool InitializePicker(IDsObjectPicker* picker) {
    DSOP_SCOPE_INIT_INFO scopes[2] = {};
    for (DSOP_SCOPE_INIT_INFO& scope : scopes) {
        scope.cbSize = sizeof scope;
        scope.FilterFlags.Uplevel.flBothModes = DSOP_FILTER_USERS | DSOP_FILTER_BUILTIN_GROUPS |
                                                DSOP_FILTER_GLOBAL_GROUPS_SE | DSOP_FILTER_UNIVERSAL_GROUPS_SE;
        scope.FilterFlags.flDownlevel = DSOP_DOWNLEVEL_FILTER_USERS | DSOP_DOWNLEVEL_FILTER_ALL_WELLKNOWN_SIDS;
    }
    scopes[0].flType = DSOP_SCOPE_TYPE_TARGET_COMPUTER;
    scopes[0].flScope = DSOP_SCOPE_FLAG_STARTING_SCOPE;
    scopes[1].flType = DSOP_SCOPE_TYPE_UPLEVEL_JOINED_DOMAIN | DSOP_SCOPE_TYPE_DOWNLEVEL_JOINED_DOMAIN;
    DSOP_INIT_INFO info = {};
    info.cbSize = sizeof info;
    info.cDsScopeInfos = 2;
    info.aDsScopeInfos = scopes;
    info.flOptions = DSOP_FLAG_MULTISELECT;
    return SUCCEEDED(picker->Initialize(&info));
}

} // namespace

BOOL PickUsersGroups(HWND owner, int /*flags*/, IDataObject** picked, int /*joinStatus*/) {
    if (!picked)
        return FALSE;
    *picked = nullptr;
    qx::prompt::Question question;
    question.kind = qx::prompt::Kind::Dialog;
    question.id = L"PickUsersGroups";
    if (std::optional<qx::prompt::Answer> answer = qx::prompt::Ask(question)) {
        if (answer->result != IDOK)
            return FALSE;
        std::vector<Picked> objects = ParseAnswer(answer->text);
        if (objects.empty())
            return FALSE;
        *picked = new PickedObjects(std::move(objects));
        return TRUE;
    }
    IDsObjectPicker* picker = nullptr;
    if (FAILED(::CoCreateInstance(CLSID_DsObjectPicker, nullptr, CLSCTX_INPROC_SERVER, IID_IDsObjectPicker,
                                  reinterpret_cast<void**>(&picker))))
        return FALSE;
    bool ok = InitializePicker(picker) && picker->InvokeDialog(owner, picked) == S_OK && *picked;
    picker->Release();
    return ok ? TRUE : FALSE;
}

int ProcessSelectedObjects(IDataObject* picked, PickedObjectProc visit, void* context) {
    if (!picked)
        return 0;
    FORMATETC format = {static_cast<CLIPFORMAT>(SelectionFormat()), nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
    STGMEDIUM medium = {};
    if (FAILED(picked->GetData(&format, &medium)))
        return 0;
    int count = 0;
    if (auto* list = static_cast<const DS_SELECTION_LIST*>(::GlobalLock(medium.hGlobal))) {
        for (ULONG i = 0; i < list->cItems; ++i) {
            if (visit)
                visit(&list->aDsSelection[i], context);
            ++count;
        }
        ::GlobalUnlock(medium.hGlobal);
    }
    ::ReleaseStgMedium(&medium);
    return count;
}
