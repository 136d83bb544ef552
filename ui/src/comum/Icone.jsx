import {
  ArrowLeft, ArrowRight, BadgeCheck, Check, CircleCheck, ClipboardCopy, Eye, EyeOff, FileSearch,
  FileText, FolderOpen, FolderPlus, Gamepad2, Info, KeyRound, Landmark, Languages, LifeBuoy,
  Loader, Lock, LockOpen, Mail, MessageCircle, Moon, OctagonAlert, Plus, Printer, Save,
  ShieldAlert, ShieldCheck, Smartphone, Sun, Trash, TriangleAlert, Users, X,
} from 'lucide-react';

// The glyphs the screens draw, by name.
export const GLIFOS = {
  'arrow-left': ArrowLeft,
  'arrow-right': ArrowRight,
  'badge-check': BadgeCheck,
  check: Check,
  'circle-check': CircleCheck,
  'clipboard-copy': ClipboardCopy,
  eye: Eye,
  'eye-off': EyeOff,
  'file-search': FileSearch,
  'file-text': FileText,
  'folder-open': FolderOpen,
  'folder-plus': FolderPlus,
  'gamepad-2': Gamepad2,
  info: Info,
  'key-round': KeyRound,
  landmark: Landmark,
  languages: Languages,
  'life-buoy': LifeBuoy,
  loader: Loader,
  lock: Lock,
  'lock-open': LockOpen,
  mail: Mail,
  'message-circle': MessageCircle,
  moon: Moon,
  'octagon-alert': OctagonAlert,
  plus: Plus,
  printer: Printer,
  save: Save,
  'shield-alert': ShieldAlert,
  'shield-check': ShieldCheck,
  smartphone: Smartphone,
  sun: Sun,
  trash: Trash,
  'triangle-alert': TriangleAlert,
  users: Users,
  x: X,
};

// One outline glyph `i`, `s` pixels square; `style` may override the size.
export function Icone({ i, s = 16, style, w, className }) {
  const Glifo = GLIFOS[i];
  if (!Glifo) return null;
  return (
    <Glifo
      className={className}
      style={{ width: s, height: s, flex: 'none', ...style }}
      strokeWidth={w}
      aria-hidden="true"
    />
  );
}
