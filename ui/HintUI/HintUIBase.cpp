/*
 * Binds the parent object under which HintUI creates its lines.
 */
#include "ui/HintUI/HintUIBase.h"

void HintUIBase::OnInitialize(engine::GameObject* uiRoot) { Bind({{"BG/Content", Gobj_Content}}); }
