#include "platform/util/Hex.h"

static int HexDigitValue(wchar_t c)
{
    if (c >= L'0' && c <= L'9')
        return c - L'0';
    if (c >= L'A' && c <= L'F')
        return c - L'A' + 10;
    if (c >= L'a' && c <= L'f')
        return c - L'a' + 10;
    return -1;
}

int BinToHex(wchar_t* out, int size, const void* bytes, int count)
{
    static const wchar_t digits[] = L"0123456789ABCDEF";
    if (!out || size <= 0)
        return 0;
    int fits = (size - 1) / 2;
    if (!bytes || count < 0)
        count = 0;
    int n = count < fits ? count : fits;
    const BYTE* in = static_cast<const BYTE*>(bytes);
    for (int i = 0; i < n; ++i)
    {
        out[2 * i] = digits[in[i] >> 4];
        out[2 * i + 1] = digits[in[i] & 0x0F];
    }
    out[2 * n] = L'\0';
    return n;
}

int HexToBin(void* out, int maximum, const wchar_t* text)
{
    if (!out || !text || maximum <= 0)
        return 0;
    BYTE* bytes = static_cast<BYTE*>(out);
    int n = 0;
    while (n < maximum)
    {
        int high = HexDigitValue(text[0]);
        if (high < 0)
            break;
        int low = HexDigitValue(text[1]);
        if (low < 0)
            break;
        bytes[n++] = static_cast<BYTE>(high << 4 | low);
        text += 2;
    }
    return n;
}
