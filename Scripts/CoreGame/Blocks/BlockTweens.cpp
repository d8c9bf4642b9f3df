/*
 * Builds tweens that read and write a block through its own getters and setters. Moves and turns
 * work on the world pose, which the block converts to its figure's space at each step, while
 * scaling works on the block's own scale. The lambdas hold a copied pointer, because they run long
 * after the call has returned.
 */
#include "Scripts/CoreGame/Blocks/BlockTweens.h"

#include "engine/anim/Tweens.h"

namespace landrix {
namespace {

Tween Targeted(Tween tween, Block& block) {
    tween.SetTarget(&block);
    return tween;
}

}  // namespace

Tween BlockTweens::Move(Block& block, Vec3 end, float duration) {
    Block* b = &block;
    return Targeted(Tweens::To<Vec3>([b] { return b->Position(); }, [b](Vec3 value) { b->SetPosition(value); }, end,
                                  duration),
                 block);
}

Tween BlockTweens::MoveY(Block& block, float end, float duration) {
    Block* b = &block;
    return Targeted(Tweens::To<float>([b] { return b->Position().y; },
                                   [b](float value) {
                                       // The position is read afresh at each step, so x and z keep
                                       // whatever another tween or a moving figure gives them.
                                       Vec3 position = b->Position();
                                       position.y = value;
                                       b->SetPosition(position);
                                   },
                                   end, duration),
                 block);
}

Tween BlockTweens::Scale(Block& block, Vec3 end, float duration) {
    Block* b = &block;
    return Targeted(Tweens::To<Vec3>([b] { return b->LocalScale(); }, [b](Vec3 value) { b->SetLocalScale(value); },
                                  end, duration),
                 block);
}

Tween BlockTweens::Rotate(Block& block, Vec3 end, float duration) {
    Block* b = &block;
    return Targeted(Tweens::To<Vec3>([b] { return b->Rotation().eulerAngles(); },
                                  [b](Vec3 value) { b->SetRotation(Quaternion::Euler(value)); }, end, duration),
                 block);
}

}  // namespace landrix
