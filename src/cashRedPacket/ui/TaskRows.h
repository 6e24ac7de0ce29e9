#pragma once
// What the task windows' rows share (Red2TaskItem and Red4SmallTaskItem, whose fields carry the
// same names): the row's texts, reward column and state buttons, and rebuilding a list of rows
// from a list of tasks by cloning the hidden model row.
#include <vector>

#include "cashRedPacket/core/GCInitModel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace vumo::cashRedPacket::taskrows {

// Title, progress text, reward (cash or gold; under strategy "D" also the welfare points) and
// which of done / claim / hint shows, its tap calling `claim` or `hint` while the row lives. The
// progress bar is the row's own.
template <class Row>
void Show(Row& row, const TaskTemplate& t, void (Row::*claim)(), void (Row::*hint)());

// Replaces `rows` by one clone of `model` under `list` per task, each given its task and `type`.
// `immediate`: the old rows go at once rather than at the frame's end.
template <class Row>
void Rebuild(std::vector<engine::Handle<Row>>& rows, engine::GameObject* model,
             engine::GameObject* list, const std::vector<TaskTemplate>& tasks, int type,
             bool immediate);

}  // namespace vumo::cashRedPacket::taskrows
