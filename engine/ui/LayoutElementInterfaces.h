#pragma once

namespace engine {

// What a layout asks of an object's components: sizes for the two axes. A negative value means "no
// opinion"; among the components of one object the highest priority with an opinion wins, the larger
// value on a tie. Inputs are computed per axis before any size of that axis is set, children first.
class ILayoutElement {
 public:
  virtual void CalculateLayoutInputHorizontal() {}
  virtual void CalculateLayoutInputVertical() {}
  virtual float MinWidth() const { return -1; }
  virtual float PreferredWidth() const { return -1; }
  virtual float FlexibleWidth() const { return -1; }
  virtual float MinHeight() const { return -1; }
  virtual float PreferredHeight() const { return -1; }
  virtual float FlexibleHeight() const { return -1; }
  virtual int LayoutPriority() const { return 0; }

 protected:
  ~ILayoutElement() = default;
};

// A component that sets rectangles during a layout pass: horizontal sizes first, then vertical ones.
class ILayoutController {
 public:
  virtual void SetLayoutHorizontal() = 0;
  virtual void SetLayoutVertical() = 0;

 protected:
  ~ILayoutController() = default;
};

// Sets its children's rectangles.
class ILayoutGroup : public ILayoutController {
 protected:
  ~ILayoutGroup() = default;
};

// Sets its own rectangle; runs before the groups on the same object.
class ILayoutSelfController : public ILayoutController {
 protected:
  ~ILayoutSelfController() = default;
};

}  // namespace engine
