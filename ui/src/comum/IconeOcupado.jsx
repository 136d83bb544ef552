import { Icone } from './Icone.jsx';

// A control's icon, replaced by the turning loader while its command runs.
export function IconeOcupado({ i, ocupado, s = 16 }) {
  if (ocupado) return <Icone i="loader" s={s} className="giro" />;
  return i ? <Icone i={i} s={s} /> : null;
}
