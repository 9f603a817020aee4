// Window classes by which the presentation application's windows are recognised.
#pragma once

constexpr const wchar_t* kSlideShowClass = L"screenClass";
constexpr const wchar_t* kSlideShowFallbackClass = L"TSlideShowDlg.UnicodeClass";
constexpr const wchar_t* kFrameClass = L"PPTFrameClass";
constexpr const wchar_t* kFrameFallbackClass = L"TfmMain.UnicodeClass";
constexpr const wchar_t* kPresenterViewSuffix = L"Presenter View";

constexpr int kClassNameCapacity = 50;
constexpr int kTitleCapacity = 400;
