// The sidebar's icon for each route.
import {
  Activity,
  ArrowLeftRight,
  DraftingCompass,
  FileText,
  FolderKanban,
  Gauge,
  House,
  MessageSquarePlus,
  Rows3,
  Settings,
  type LucideIcon,
} from "lucide-react";

export const NAV_ICONS: Record<string, LucideIcon> = {
  "/": House,
  "/workspace": FolderKanban,
  "/chat": MessageSquarePlus,
  "/settings": Settings,
  "/ladder": Rows3,
  "/monitor": Activity,
  "/cad": DraftingCompass,
  "/hmi": Gauge,
  "/convert": ArrowLeftRight,
  "/documents": FileText,
};
