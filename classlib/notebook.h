// Notebooks: a stack of pages filling the notebook, of which one shows at a time.
#pragma once
#include <string>
#include <vector>
#include "controls.h"

// One page of a notebook: a container of controls, on the notebook's colour unless it has its own.
class TPage : public TControl {
public:
  explicit TPage(TComponent* owner);

protected:
  void CreateParams(TCreateParams& params) override;
  LRESULT WndProc(UINT msg, WPARAM wp, LPARAM lp) override;
};
inline const TRegisteredClass<TPage> PageClass("TPage");

// The pages are the notebook's TPage children, in the order of the description. The dialog
// manager's Tab walk goes into the page shown only: the others are hidden windows.
class TNotebook : public TControl {
public:
  explicit TNotebook(TComponent* owner) : TControl(owner) {}
  int PageCount() const { return static_cast<int>(Pages().size()); }
  TPage* Page(int index) const;  // nullptr outside 0..PageCount()-1
  int PageIndex() const { return pageIndex_; }
  // Shows page index and hides the others; fires nothing. An index outside the pages is ignored.
  void SetPageIndex(int index);
  bool SetProperty(const std::string& name, const FormValue& value) override;

protected:
  void CreateParams(TCreateParams& params) override;
  void AfterCreate() override;
  LRESULT WndProc(UINT msg, WPARAM wp, LPARAM lp) override;

private:
  std::vector<TPage*> Pages() const;
  int pageIndex_ = 0;
};
inline const TRegisteredClass<TNotebook> NotebookClass("TNotebook");
