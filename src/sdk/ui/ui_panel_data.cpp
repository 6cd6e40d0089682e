/*
 * Names the four plain values of a record; the strings are the JSON keys, so renaming one breaks
 * existing data.
 */
#include "sdk/ui/ui_panel_data.h"

#include "base/record.h"

namespace BriskoSDK {

void UIPanelData::Fields(hx::FieldList& field) {
  field("strValue", strValue)("intValue", intValue)("floatValue", floatValue)("boolValue",
                                                                              boolValue);
}

}  // namespace BriskoSDK
