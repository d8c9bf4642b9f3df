#pragma once

#include "Scripts/CoreGame/UI/ReceiptWidgetView.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace landrix {

class Transform;
struct LevelGoalData;

// The goal help's recipe rows: one per goal resource that has a picture, in the goal's order.
class HintChainHelpView final : public Component {
public:
    // Scene content: the parent of the rows.
    Ref<Transform> _receiptsRoot;

    void Construct(const ReceiptWidgetView::Factory& receiptWidgetViewFactory) {
        _receiptWidgetViewFactory = &receiptWidgetViewFactory;
    }

    // Replaces the rows shown with those of the goal.
    void Initialize(const LevelGoalData& goal);

private:
    const ReceiptWidgetView::Factory* _receiptWidgetViewFactory = nullptr;
};

}  // namespace landrix
