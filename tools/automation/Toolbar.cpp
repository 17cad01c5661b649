#include "tools/automation/Automation.h"

#include <commctrl.h>

namespace qx::auto_ {
namespace {

constexpr int kTextChars = 256;

// A block of memory in another process, freed with the object.
class RemoteBlock {
public:
    RemoteBlock(HANDLE process, size_t size)
        : process_(process),
          address_(::VirtualAllocEx(process, nullptr, size, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE))
    {
    }
    ~RemoteBlock()
    {
        if (address_)
            ::VirtualFreeEx(process_, address_, 0, MEM_RELEASE);
    }
    RemoteBlock(const RemoteBlock&) = delete;
    RemoteBlock& operator=(const RemoteBlock&) = delete;

    void* Address() const { return address_; }
    LPARAM Param(size_t offset = 0) const
    {
        return reinterpret_cast<LPARAM>(static_cast<BYTE*>(address_) + offset);
    }
    bool Read(size_t offset, void* out, size_t size) const
    {
        return ::ReadProcessMemory(process_, static_cast<BYTE*>(address_) + offset, out, size, nullptr) != FALSE;
    }

private:
    HANDLE process_;
    void* address_;
};

std::optional<LRESULT> Send(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    DWORD_PTR result = 0;
    if (!::SendMessageTimeoutW(window, message, wParam, lParam, SMTO_ABORTIFHUNG, kMessageTimeoutMs, &result))
        return std::nullopt;
    return static_cast<LRESULT>(result);
}

}  // namespace

std::optional<std::vector<ToolbarButton>> ReadToolbarButtons(HWND toolbar)
{
    DWORD processId = 0;
    if (!::IsWindow(toolbar) || !::GetWindowThreadProcessId(toolbar, &processId))
        return std::nullopt;
    HANDLE process = ::OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, processId);
    if (!process)
        return std::nullopt;
    std::optional<std::vector<ToolbarButton>> buttons;
    {
        // The button record first, its caption after it.
        RemoteBlock block(process, sizeof(TBBUTTON) + kTextChars * sizeof(wchar_t));
        const std::optional<LRESULT> count = Send(toolbar, TB_BUTTONCOUNT, 0, 0);
        if (block.Address() && count) {
            buttons.emplace();
            for (int i = 0; i < *count; ++i) {
                TBBUTTON raw = {};
                if (!Send(toolbar, TB_GETBUTTON, static_cast<WPARAM>(i), block.Param()).value_or(0) ||
                    !block.Read(0, &raw, sizeof raw)) {
                    buttons.reset();
                    break;
                }
                ToolbarButton button;
                button.separator = (raw.fsStyle & BTNS_SEP) != 0;
                button.command = button.separator ? 0 : raw.idCommand;
                button.hidden = (raw.fsState & TBSTATE_HIDDEN) != 0;
                button.enabled = (raw.fsState & TBSTATE_ENABLED) != 0;
                button.checked = (raw.fsState & TBSTATE_CHECKED) != 0;
                if (!button.separator) {
                    const LPARAM text = block.Param(sizeof(TBBUTTON));
                    const LRESULT length = Send(toolbar, TB_GETBUTTONTEXTW, static_cast<WPARAM>(raw.idCommand), 0)
                                               .value_or(-1);
                    wchar_t buffer[kTextChars] = {};
                    if (length > 0 && length < kTextChars &&
                        Send(toolbar, TB_GETBUTTONTEXTW, static_cast<WPARAM>(raw.idCommand), text).value_or(-1) > 0 &&
                        block.Read(sizeof(TBBUTTON), buffer, sizeof buffer)) {
                        buffer[kTextChars - 1] = L'\0';
                        button.text = buffer;
                    }
                }
                buttons->push_back(std::move(button));
            }
        }
    }
    ::CloseHandle(process);
    return buttons;
}

}  // namespace qx::auto_
