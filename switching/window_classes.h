// Window classes by which the presentation application's windows, and a PDF deck's, are
// recognised.
#pragma once

constexpr const wchar_t* kSlideShowClass = L"screenClass";
constexpr const wchar_t* kSlideShowFallbackClass = L"TSlideShowDlg.UnicodeClass";
constexpr const wchar_t* kFrameClass = L"PPTFrameClass";
constexpr const wchar_t* kFrameFallbackClass = L"TfmMain.UnicodeClass";
constexpr const wchar_t* kPresenterViewSuffix = L"Presenter View";
// The PDF viewer's one frame window: without its caption in presentation and full-screen mode.
constexpr const wchar_t* kPdfViewerClass = L"SUMATRA_PDF_FRAME";

constexpr int kClassNameCapacity = 50;
constexpr int kTitleCapacity = 400;
