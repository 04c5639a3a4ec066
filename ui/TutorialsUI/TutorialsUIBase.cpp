/*
 * Binds the child at "Root" to Tran_Root for the derived screen.
 */
#include "ui/TutorialsUI/TutorialsUIBase.h"

void TutorialsUIBase::OnInitialize(engine::GameObject* uiRoot) { Bind({{"Root", Tran_Root}}); }
