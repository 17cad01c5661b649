#include "app/gpo/GpoDeployment.h"

#include "platform/core/GroupPolicy.h"
#include "platform/core/KeyPassword.h"

namespace {

constexpr int kScopeComputer = 1;
constexpr int kOpenRead = 0;
constexpr int kOpenWrite = 1;

// The key block lives only here, zeroed before it is filled and as soon as it has been stored.
class KeyBlock {
public:
    KeyBlock() { ::SecureZeroMemory(&block_, sizeof block_); }
    ~KeyBlock() { ::SecureZeroMemory(&block_, sizeof block_); }
    KeyBlock(const KeyBlock&) = delete;
    KeyBlock& operator=(const KeyBlock&) = delete;
    KPWD* Get() { return &block_; }

private:
    KPWD block_;
};

class CoreGpoObject : public GpoObject {
public:
    BOOL Open(const wchar_t* path, int scope, int flag) override { return object_.Open(path, scope, flag); }
    BOOL IsNotConfigured() const override { return object_.IsNotConfigured(); }
    DWORD GetBinSize(const wchar_t* name, int* enabled) const override { return object_.GetBinSize(name, enabled); }
    BOOL SetBin(const void* data, DWORD size, const wchar_t* name, int enabled) override
    {
        return object_.SetBin(data, size, name, enabled);
    }
    BOOL SetAllNotConfigured(int scope) override { return object_.SetAllNotConfigured(scope); }
    BOOL Save(int scope) override { return object_.Save(scope); }

private:
    GPObj object_;
};

} // namespace

int ReadGpoState(const wchar_t* path)
{
    CoreGpoObject object;
    return ReadGpoState(object, path);
}

GpoFailure WriteImageToGpo(const wchar_t* path, int state, const GpoImageCompiler& compile)
{
    CoreGpoObject object;
    return WriteImageToGpo(object, path, state, compile);
}

int ReadGpoState(GpoObject& object, const wchar_t* path)
{
    if (!object.Open(path, kScopeComputer, kOpenRead) || object.IsNotConfigured())
        return kGpoNotConfigured;
    // A configured object without the image reads as disabled: the image's enabled flag is 0
    // there, and the next "Apply changes" stores the image disabled rather than clearing the
    // object.
    int enabled = 0;
    object.GetBinSize(kGpoImageValue, &enabled);
    return enabled ? kGpoEnabled : kGpoDisabled;
}

GpoFailure WriteImageToGpo(GpoObject& object, const wchar_t* path, int state, const GpoImageCompiler& compile)
{
    if (!object.Open(path, kScopeComputer, kOpenWrite))
        return GpoFailure::Open;
    if (state != kGpoEnabled && state != kGpoDisabled) {
        if (!object.SetAllNotConfigured(kScopeComputer))
            return GpoFailure::Write;
        return object.Save(kScopeComputer) ? GpoFailure::None : GpoFailure::Save;
    }

    BYTE* image = nullptr;
    DWORD size = 0;
    if (!compile || !compile(&image, &size) || !image)
        return GpoFailure::None;   // nothing compiled: the object stays as it is
    const int enabled = state == kGpoEnabled ? 1 : 0;
    const BOOL stored = object.SetBin(image, size, kGpoImageValue, enabled);
    delete[] image;
    if (!stored)
        return GpoFailure::Write;
    {
        KeyBlock key;
        if (lkpwde(key.Get()) && !object.SetBin(key.Get(), sizeof(KPWD), kGpoKeyValue, enabled))
            return GpoFailure::Write;
    }
    return object.Save(kScopeComputer) ? GpoFailure::None : GpoFailure::Save;
}
