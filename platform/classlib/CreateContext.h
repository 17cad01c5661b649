// CCreateContext: what a frame needs to make its views for a document (handed through the
// creation parameters of the frame and of each view).
#pragma once

struct CRuntimeClass;
class CDocTemplate;
class CDocument;
class CFrameWnd;
class CView;

class CCreateContext
{
public:
    CRuntimeClass* m_pNewViewClass = nullptr;   // the view to make
    CDocument* m_pCurrentDoc = nullptr;         // the document the view shows
    CDocTemplate* m_pNewDocTemplate = nullptr;
    CView* m_pLastView = nullptr;
    CFrameWnd* m_pCurrentFrame = nullptr;
};
