#include "models/common/io_board_74.h"

namespace vantrel {

ICam* NewIoBoard74Camera(const IoBoard74Desc& board, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                         const CamModel* model) {
  return MakeUsbCamera<ImplUsb<IoBoard74Camera>>(path, std::move(cfg), model, board);
}

}  // namespace vantrel
