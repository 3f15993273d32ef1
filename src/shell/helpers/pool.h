#pragma once

#include <string>
#include <vector>

#include "platform/content/schema.h"
#include "platform/content/template.h"
#include "shell/helpers/fish.h"

namespace zarvo {

// A fixed stock of Fish, made when the pool is created, so that nothing is made or destroyed while riding.
template <class T>
class Pool : public platform::Component {
public:
    void Describe(platform::Schema& schema) override {
        schema.Field("poolTransform", poolTransform);
        schema.Field("sample", sample);
        schema.Field("template", itemTemplate);
        schema.Field("count", count);
    }

    // The next item that is not in use, for the caller to activate; null when all are.
    T* GetFreeItem() {
        for (size_t probes = 0; probes < items.size(); ++probes) {
            index = (index + 1) % items.size();
            if (!items[index]->IsActive()) return items[index].Get();
        }
        return nullptr;
    }

private:
    void OnCreate() override {
        platform::Node& parent = poolTransform ? *poolTransform : GetNode();
        const std::string nameFormat = sample ? sample->GetNode().Name() : "Item";
        for (int i = 0; i < count; ++i) {
            const bool isSample = i == 0 && sample;
            T& item = isSample ? *sample : itemTemplate.template Instantiate<T>(&parent);
            items.push_back(&item);

            platform::Node& node = item.GetNode();
            if (isSample) {
                node.SetParent(&parent);
            } else {
                node.SetName(nameFormat + std::to_string(i));
            }
            node.SetLocalScale(items[0]->GetNode().LocalScale());
            node.SetLocalPosition(items[0]->GetNode().LocalPosition());
            item.Deactivate();
        }
    }

    platform::Ref<platform::Node> poolTransform;  // the pool's own node unless set
    platform::Ref<T> sample;
    platform::Template itemTemplate;
    int count = 0;
    std::vector<platform::Ref<T>> items;
    size_t index = 0;
};

}  // namespace zarvo
