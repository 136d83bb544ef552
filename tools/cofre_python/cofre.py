#!/usr/bin/python3
"""An independent reader and writer of the vault file, built from the format's
own description with other libraries (argon2-cffi and PyNaCl), so that the
engine's tests can check that both sides agree byte for byte.

    cofre.py criar <arquivo> <senha> <conteudo.json> [m t p]
    cofre.py abrir <arquivo> <senha>       (prints the plain content)

The password may also come from the environment variable COFRE_SENHA when
given as "-", to keep it off the command line.

The test fixtures were made once with it:
    cofre.py criar contas/tests/dados/cofre_python.tcofre \
        'senha do cofre — Python ✓' contas/tests/dados/cofre_python_conteudo.json 512 2 2
    cofre.py criar contas/tests/dados/cofre_pequeno.tcofre 'senha pequena' <vazio.json> 256 1 1
where vazio.json holds {"contas":[],"declaracao_em":null}.
"""
import base64
import json
import os
import sys

from argon2.low_level import Type, hash_secret_raw
from nacl.bindings import (
    crypto_aead_xchacha20poly1305_ietf_decrypt,
    crypto_aead_xchacha20poly1305_ietf_encrypt,
)

FORMATO = "tavrel-account-recovery-cofre"
VERSAO = 1
ARGON2_VERSAO = 0x13


def dados_associados(kdf):
    partes = [FORMATO, "1", kdf["alg"], str(kdf["m"]), str(kdf["t"]), str(kdf["p"]), kdf["sal"]]
    return "/".join(partes).encode("ascii")


def derivar(kdf, senha):
    if kdf["alg"] != "argon2id":
        raise ValueError("algoritmo")
    return hash_secret_raw(
        secret=senha.encode("utf-8"),
        salt=base64.b64decode(kdf["sal"], validate=True),
        time_cost=kdf["t"],
        memory_cost=kdf["m"],
        parallelism=kdf["p"],
        hash_len=32,
        type=Type.ID,
        version=ARGON2_VERSAO,
    )


def envelope(kdf, nonce, dados):
    # The 13 lines exactly, without a final line feed.
    linhas = [
        "{",
        '  "formato": %s,' % json.dumps(FORMATO),
        '  "versao": %d,' % VERSAO,
        '  "kdf": {',
        '    "alg": %s,' % json.dumps(kdf["alg"]),
        '    "m": %d,' % kdf["m"],
        '    "t": %d,' % kdf["t"],
        '    "p": %d,' % kdf["p"],
        '    "sal": %s' % json.dumps(kdf["sal"]),
        "  },",
        '  "nonce": %s,' % json.dumps(base64.b64encode(nonce).decode("ascii")),
        '  "dados": %s' % json.dumps(base64.b64encode(dados).decode("ascii")),
        "}",
    ]
    return "\n".join(linhas).encode("ascii")


def criar(caminho, senha, conteudo, m=256, t=1, p=1):
    kdf = {
        "alg": "argon2id",
        "m": m,
        "t": t,
        "p": p,
        "sal": base64.b64encode(os.urandom(16)).decode("ascii"),
    }
    chave = derivar(kdf, senha)
    nonce = os.urandom(24)
    dados = crypto_aead_xchacha20poly1305_ietf_encrypt(conteudo, dados_associados(kdf), nonce, chave)
    with open(caminho, "wb") as f:
        f.write(envelope(kdf, nonce, dados))


def abrir(caminho, senha):
    with open(caminho, "rb") as f:
        arq = json.loads(f.read().decode("utf-8"))
    if arq["formato"] != FORMATO or arq["versao"] != VERSAO:
        raise ValueError("formato")
    kdf = arq["kdf"]
    chave = derivar(kdf, senha)
    nonce = base64.b64decode(arq["nonce"], validate=True)
    dados = base64.b64decode(arq["dados"], validate=True)
    return crypto_aead_xchacha20poly1305_ietf_decrypt(dados, dados_associados(kdf), nonce, chave)


def senha_de(arg):
    return os.environ["COFRE_SENHA"] if arg == "-" else arg


def main(argv):
    if len(argv) >= 5 and argv[1] == "criar":
        with open(argv[4], "rb") as f:
            conteudo = f.read()
        custos = [int(x) for x in argv[5:8]]
        criar(argv[2], senha_de(argv[3]), conteudo, *custos)
        return 0
    if len(argv) == 4 and argv[1] == "abrir":
        sys.stdout.buffer.write(abrir(argv[2], senha_de(argv[3])))
        return 0
    sys.stderr.write(__doc__)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
