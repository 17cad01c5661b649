#pragma once
#include <windows.h>
#include "platform/core/XmlElementSink.h"
#include "platform/core/XmlTree.h"

class CStringList;

// The configuration tree of the protection file, and one small operation per kind of element
// through which every part of the console writes and reads its section. Element and attribute
// names are in ConfigNames.h.
//
// "list" is an element list: the root's child list or a section's. Operations that add an
// element append it at the end of the list. Readers report only by their results; what a
// failure means is for the section's reader to decide.
//
// Where each part lives:
//   QXTree.cpp         the tree, root and sections, "Info", byte data, users, "Data"
//   QXTreeFolders.cpp  folder items and their password elements
//   QXTreeFilters.cpp  filter items and their fields
//   QXTreeStrings.cpp  string lists (trusted users and programs) and "Root"
class QXTree : public XmlTree
{
public:
    QXTree();
    ~QXTree() override;

    // Every element of the tree, read from a file or added, is a QXTreeItem.
    XmlTreeItem* CreateItem(const wchar_t* name, const wchar_t* body) override;

    // An element with that name and an empty child list; returns the child list.
    static XmlTree* AddSection(XmlTree* list, const wchar_t* name);
    // An element with that name whose list the producer makes while the tree is written to a
    // file (XmlStreamedList): for a section the tree is built only to be written.
    static void AddStreamedSection(XmlTree* list, const wchar_t* name, XmlStreamedList::Producer produce);
    // The child list of the first element of that name; none when absent or without one.
    static XmlTree* FindSection(XmlTree* list, const wchar_t* name);

    static XmlTreeItem* AddInfo(XmlTree* list, const wchar_t* version, int build);
    // FALSE without "Info". The version is copied only when it fits the buffer (else the
    // buffer is emptied); either output may be null.
    static BOOL ReadInfo(XmlTree* list, wchar_t* version, int versionSize, int* build);

    // Bytes as elements of that name, each holding up to 16 bytes in hexadecimal.
    static void AddHexData(XmlTree* list, const wchar_t* name, const BYTE* bytes, int length);
    // Fills exactly length bytes from the list's elements in order, whatever their names.
    // FALSE on a chunk of more than 32 digits, a chunk that does not fit, too few bytes or
    // elements left over; the buffer is zeroed first.
    static BOOL ReadHexData(XmlTree* list, const wchar_t* name, BYTE* buffer, int length);

    static XmlTreeItem* AddUser(XmlTree* list, int id, const wchar_t* name);
    // Reads "ID" and "Name" of the element at pos, whatever its name, and moves pos on;
    // FALSE at the end of the list. The name is cut to the buffer.
    static BOOL ReadNextUser(XmlTree* list, POSITION& pos, int* id, wchar_t* name, int nameSize);

    static XmlTreeItem* AddData(XmlTree* list, const wchar_t* body);
    static BOOL IsData(const XmlTreeItem* element);
    static const wchar_t* GetItemBody(const XmlTreeItem* element);

    // Folder items (QXTreeFolders.cpp).
    // "AltName" is written only when not empty.
    static XmlTreeItem* AddFolderItem(XmlTree* list, const wchar_t* name, const wchar_t* altName,
                                      DWORD flags, const wchar_t* attr);
    // The same element made through a sink; it is the sink's current element after.
    static void PutFolderItem(XmlElementSink& sink, const wchar_t* name, const wchar_t* altName, DWORD flags,
                              const wchar_t* attr);
    // With a name buffer, reads "Name", "AltName" (buffers of nameSize characters) and
    // "Flags". Returns the length of "Attr", copied when a buffer is given.
    static int ReadFolderItem(const XmlTreeItem* element, wchar_t* name, wchar_t* altName, int nameSize,
                              DWORD* flags, wchar_t* attr, int attrSize);
    static BOOL IsItem(const XmlTreeItem* element);
    static BOOL IsPassword(const XmlTreeItem* element);

    static XmlTreeItem* AddLegacyPasswordItem(XmlTree* list, DWORD value);
    // "Hash" is written only when the hash text is not empty.
    static XmlTreeItem* AddPasswordItem(XmlTree* list, DWORD flags, const wchar_t* hash);
    static void AddPasswordData(XmlTree* list, XmlTreeItem* password, const BYTE* bytes, int length);
    // TRUE when "Legacy" is not 0.
    static BOOL ReadLegacyPasswordItem(const XmlTreeItem* element, DWORD* value);
    // FALSE for "Flags" 0 or a "Hash" of other than 0 or 64 digits. The hash buffer holds at
    // least 65 characters and is emptied first.
    static BOOL ReadPasswordItem(const XmlTreeItem* element, DWORD* flags, wchar_t* hash);
    static BOOL ReadPasswordData(XmlTree* list, const XmlTreeItem* password, BYTE* buffer, int length);

    // Filter items (QXTreeFilters.cpp).
    // "Std" when the number text is not empty, else "Name".
    static XmlTreeItem* AddFilterItem(XmlTree* list, const wchar_t* number, const wchar_t* name,
                                      const wchar_t* attr);
    // The non-empty ones of the seven texts, as the element's children in their fixed order.
    static void AddFilterFields(XmlTree* list, XmlTreeItem* filter, const wchar_t* const fields[7]);
    static BOOL IsFilterItem(const XmlTreeItem* element);
    // Copies "Std" and, when it is empty, "Name". With both buffers given, a "Std" of more than
    // 2 characters empties all three and gives 0. Returns the length of "Attr", copied when a
    // buffer is given.
    static int ReadFilterItem(const XmlTreeItem* element, wchar_t* number, int numberSize,
                              wchar_t* name, int nameSize, wchar_t* attr, int attrSize);

    // String lists (QXTreeStrings.cpp).
    // The named element with one "String" child per string, in list order.
    static XmlTreeItem* AddStringList(XmlTree* list, const wchar_t* name, const CStringList& strings);
    // Without the element: none, and the strings stay as they are. Otherwise the strings become
    // the bodies of its children, whatever their names.
    static XmlTreeItem* ReadStringList(XmlTree* list, const wchar_t* name, CStringList& strings);
    static XmlTreeItem* AddTrustedUsers(XmlTree* list, const CStringList& users);
    static XmlTreeItem* ReadTrustedUsers(XmlTree* list, CStringList& users);
    static XmlTreeItem* AddTrustedPrograms(XmlTree* list, const CStringList& programs, int notListed);
    // notListed is 0 first, 1 when the element is there with a non-zero "TrustedNotListed".
    static XmlTreeItem* ReadTrustedPrograms(XmlTree* list, CStringList& programs, int* notListed);

    static XmlTreeItem* AddRoot(XmlTree* list, const wchar_t* iv);
    // FALSE without "Root"; "IV" is copied only when it fits the buffer.
    static BOOL FindRoot(XmlTree* list, wchar_t* iv, int size);
};

// The root element "Quorvex" with an empty child list; returns that list.
XmlTree* AddConfigRoot(XmlTree* tree);
// The root's child list; none when the tree has no root.
XmlTree* GetConfigRoot(XmlTree* tree);

XmlTree* AddPasswordSection(XmlTree* root);
XmlTree* FindPasswordSection(XmlTree* root);
XmlTree* AddUserListSection(XmlTree* root);
XmlTree* FindUserListSection(XmlTree* root);
XmlTree* AddOptionsSection(XmlTree* root);
XmlTree* FindOptionsSection(XmlTree* root);

// The 80-byte key block as five "Data" elements.
constexpr int kKeyBlockSize = 80;
void AddKeyBlockData(XmlTree* list, const BYTE* block);
BOOL ReadKeyBlockData(XmlTree* list, BYTE* block);
