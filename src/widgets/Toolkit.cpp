/*
 * Registers the widget and presentation kinds, then hands the engine a factory that passes its
 * arguments, the error text included, straight to LoadTemplate.
 */
#include "widgets/Toolkit.h"

#include "engine/LayoutTemplate.h"
#include "widgets/LayoutLoader.h"
#include "widgets/PresentationKinds.h"

namespace widgets {

void InstallToolkit() {
  RegisterWidgetKinds();
  RegisterPresentationKinds();
  engine::LayoutTemplate::SetFactory([](std::string_view json, const std::string& name, std::string& error) {
    return LoadTemplate(json, name, error);
  });
}

}  // namespace widgets
