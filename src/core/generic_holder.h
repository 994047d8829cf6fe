// Bundles one scene object with what callers most often need from it: the object, its
// transform, its mesh renderer and animation (empty if none) and its component of type T.
// Everything is held weakly, so a destroyed object reads as empty.
#pragma once

#include "engine/anim.h"
#include "engine/component_ref.h"
#include "engine/mesh_renderer.h"
#include "engine/node.h"
#include "engine/node_ref.h"

template <class T>
class clGenericHolder {
public:
    engine::NodeRef pObject;
    engine::ComponentRef<engine::MeshRenderer> pMeshRender;
    engine::ComponentRef<engine::Animator> pAnimation;
    engine::ComponentRef<T> pScript;

    // Null once the object is gone.
    engine::Transform* pTransform() const {
        engine::Node* node = pObject.get();
        return node ? &node->transform() : nullptr;
    }
    bool mIsEmpty() const { return !pObject; }

    void mAssign(engine::Node* aObject) {
        if (!aObject) {
            mClear();
            return;
        }
        pObject = aObject->ref();
        pMeshRender = aObject->getComponent<engine::MeshRenderer>();
        pAnimation = aObject->getComponent<engine::Animator>();
        pScript = aObject->getComponent<T>();
    }
    void mClear() {
        pObject.reset();
        pMeshRender.reset();
        pAnimation.reset();
        pScript.reset();
    }
};
