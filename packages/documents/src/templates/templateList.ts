// The seventeen templates, in the order the template list shows them.
import { alarmRationalisation } from "./catalog/alarmRationalisation";
import { bom } from "./catalog/bom";
import { cableSchedule } from "./catalog/cableSchedule";
import { causeAndEffect } from "./catalog/causeAndEffect";
import { changeControl } from "./catalog/changeControl";
import { commissioning } from "./catalog/commissioning";
import { controlNarrative } from "./catalog/controlNarrative";
import { fat } from "./catalog/fat";
import { fds } from "./catalog/fds";
import { handoverPack } from "./catalog/handoverPack";
import { ioList } from "./catalog/ioList";
import { omManual } from "./catalog/omManual";
import { rats } from "./catalog/rats";
import { riskAssessment } from "./catalog/riskAssessment";
import { sat } from "./catalog/sat";
import { softwareDesign } from "./catalog/softwareDesign";
import { urs } from "./catalog/urs";
import type { DocumentTemplate } from "./documentTemplate";

export const DOCUMENT_TEMPLATES: readonly DocumentTemplate[] = [
  urs,
  fds,
  controlNarrative,
  softwareDesign,
  ioList,
  bom,
  cableSchedule,
  causeAndEffect,
  rats,
  alarmRationalisation,
  riskAssessment,
  fat,
  commissioning,
  sat,
  handoverPack,
  omManual,
  changeControl,
];
