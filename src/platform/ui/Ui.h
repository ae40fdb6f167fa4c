#pragma once

// Everything a window of the program is written with: forms, controls, message boxes and
// VB's global objects.

#include "platform/ui/App.h"
#include "platform/ui/BasicControls.h"
#include "platform/ui/Colors.h"
#include "platform/ui/Control.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/Globals.h"
#include "platform/ui/Keys.h"
#include "platform/ui/ListControls.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MiscControls.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Picture.h"
#include "platform/ui/PictureControls.h"
#include "platform/ui/Program.h"
#include "platform/ui/RichTextBox.h"
#include "platform/ui/TreeView.h"
#include "platform/ui/Twips.h"
#include "platform/ui/UiErrors.h"
